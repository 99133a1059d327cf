/*
 * Adapts the widget-free swf::Player to the MoviePlayer widget. load() parses the bytes, builds a
 * Player and wires its trace, command and sound callbacks. It then shows the first frame stopped
 * and holds that frame's event sounds until play(). Most entry points end in settle(), which
 * matches the frame timer to what plays, resyncs the root stream sound, repaints and, at the
 * outermost level only, emits queued commands. tick() is the timer handler, and mouse events reach
 * the player in stage twips through the same show-all transform used for painting.
 */
#include "SwfPlayerWidget.h"

#include "Avm1.h"
#include "SwfPlayer.h"
#include "SwfRender.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavImage.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// A looped sound is handed over as its data repeated, up to this size.
constexpr qsizetype MaxSoundBytes = 16 * 1024 * 1024;

// Returns loops copies of data, but never more copies than fit in MaxSoundBytes, and at least one.
// Example: 4 MB data with loops 10 gives 16 MB / 4 MB = 4 copies. Data over 16 MB, or loops of 0
// or less, gives one copy.
QByteArray repeated(const QByteArray &data, int loops)
{
    QByteArray out;
    // Empty data returns at once, which also keeps the division by data.size() below from dividing
    // by zero.
    if (data.isEmpty())
        return out;
    const qsizetype times =
        std::clamp<qsizetype>(loops, 1, std::max<qsizetype>(1, MaxSoundBytes / data.size()));
    out.reserve(data.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        out += data;
    return out;
}

// A RIFF WAVE image of an uncompressed sound's samples (little-endian, 8-bit unsigned
// or 16-bit signed, as WAV has them too).
QByteArray wavImage(const swf::SoundCharacter &sound, int loops)
{
    WavImage wav;
    wav.sampleRate = sound.rateHz();
    wav.channels = sound.stereo ? 2 : 1;
    wav.sample = sound.is16Bit ? WavImage::Sample::Int16 : WavImage::Sample::UInt8;
    // Loops are baked into the sample data, since the WAV image is handed over to play once.
    wav.pcm = repeated(sound.data, loops);
    return wav.bytes();
}

} // namespace

SwfPlayerWidget::SwfPlayerWidget(QWidget *parent, AudioOutput *audio)
    : MoviePlayer(parent), m_audio(audio), m_soundSlot(MovieSoundSlot),
      m_streamSlot(MovieStreamSlot)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Tracking delivers moves with no button held, so hover states and the hand cursor follow the
    // pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A precise timer keeps each interval close to the frame duration.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SwfPlayerWidget::tick);
}

SwfPlayerWidget::~SwfPlayerWidget()
{
    // Frees the slots this movie sounds in, so its sounds do not outlive the widget in the shared
    // audio output.
    silence();
}

void SwfPlayerWidget::setSoundSlots(int eventSlot, int streamSlot)
{
    // Silences first because silence() frees by the current slot numbers; after the change it
    // would free the new slots instead.
    silence();
    m_soundSlot = eventSlot;
    m_streamSlot = streamSlot;
}

void SwfPlayerWidget::setMovie(const QString &path)
{
    if (path.isEmpty()) {
        unload();
        return;
    }
    QFile f(path);
    // An unreadable file, or one over 64 MB, leaves the widget empty rather than keeping the old
    // movie.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024 * 1024) {
        unload();
        return;
    }
    load(f.readAll());
}

void SwfPlayerWidget::loadMovie(int, const QByteArray &data)
{
    load(data);
}

void SwfPlayerWidget::load(const QByteArray &data)
{
    unload();
    // A parse failure leaves the widget empty, since unload() already ran.
    auto movie = swf::Movie::fromData(data);
    if (!movie)
        return;
    m_player = std::make_unique<swf::Player>(movie);
    m_player->loop = true;
    m_player->traceSink = [this](const QString &line) {
        if (m_trace)
            m_trace(line);
    };
    // Commands are only collected here; settle() emits them once the player has returned, so a
    // handler may unload or replace the movie.
    m_player->commandSink = [this](const QString &command, const QString &args) {
        m_commands.emplace_back(command, args);
    };
    // The first frame is shown at load, but its event sounds wait for play().
    m_player->soundSink = [this](const swf::SoundStart &start) { m_firstSounds.push_back(start); };
    m_ticks = 0;
    // Interval from the frame rate: 24 fps gives 41 ms (truncated from 41.67), and a rate of 0 or
    // less falls back to 12 fps, 83 ms. The clamp to 1..1000 ms makes rates under 1 fps run at 1
    // fps.
    m_timer.setInterval(
        int(std::clamp(1000.0 / (movie->frameRate > 0 ? movie->frameRate : 12), 1.0, 1000.0)));
    m_player->start();
    m_player->root()->playing = false;
    // After the first frame's sounds are held, the sink switches so later frames sound at once.
    m_player->soundSink = [this](const swf::SoundStart &start) { playSound(start); };
    m_running = false;
    // With m_running false and the root stopped, settle() leaves the timer off until play().
    settle();
}

void SwfPlayerWidget::unload()
{
    silence();
    m_firstSounds.clear();
    m_timer.stop();
    m_running = false;
    m_player.reset();
    update();
}

bool SwfPlayerWidget::hasMovie() const
{
    return m_player != nullptr;
}

void SwfPlayerWidget::gotoFrame(int frame)
{
    if (!m_player)
        return;
    swf::MovieClip *root = m_player->root();
    // A goto drops the held sounds of the load frame.
    m_firstSounds.clear();
    // Keeps the root's current playing state.
    m_player->gotoFrame(root, frame, root->playing);
    // Actions queued by a goto from outside a script wait in the player's queue until this call.
    m_player->runQueue();
    settle();
}

void SwfPlayerWidget::play()
{
    if (!m_player)
        return;
    m_player->root()->playing = true;
    m_running = true;
    // Moving out and then clearing leaves m_firstSounds empty, whatever state the move left it in.
    const auto firstSounds = std::move(m_firstSounds);
    m_firstSounds.clear();
    for (const swf::SoundStart &start : firstSounds)
        playSound(start);
    settle();
}

void SwfPlayerWidget::stop()
{
    if (!m_player)
        return;
    m_player->root()->playing = false;
    m_running = false;
    settle();
}

bool SwfPlayerWidget::isPlaying() const
{
    return m_player && m_player->root()->playing;
}

int SwfPlayerWidget::currentFrame() const
{
    return m_player ? m_player->root()->frame : 0;
}

void SwfPlayerWidget::setVariable(const QString &name, const QString &value)
{
    if (!m_player)
        return;
    m_player->setVariable(name, value);
    settle();
}

QString SwfPlayerWidget::variable(const QString &name) const
{
    return m_player ? m_player->variable(name) : QString();
}

void SwfPlayerWidget::callFrame(const QString &target, int frame)
{
    if (!m_player)
        return;
    m_player->callFrame(m_player->vm().resolveTarget(target, m_player->root()), frame);
    settle();
}

void SwfPlayerWidget::tick()
{
    if (!m_player)
        return;
    // A tick before play(), as tests may call, also drops the held sounds.
    m_firstSounds.clear();
    ++m_ticks;
    // The expected stream frame moves on before advance(), so that after a one-frame step
    // syncStream() finds root->frame equal to it and keeps the stream. Example: the stream started
    // at frame 3; the tick expects 4 and the playhead reaches 4. A loop back to 0 mismatches and
    // restarts the stream. A one-frame root never moves, so its expectation is not bumped.
    if (m_streamFrame >= 0 && m_player->root()->frameCount() > 1)
        ++m_streamFrame; // the stream moves on with the playhead
    m_player->advance();
    settle();
}

void SwfPlayerWidget::setTraceSink(std::function<void(const QString &)> sink)
{
    m_trace = std::move(sink);
}

// m_settling counts nesting: a command handler that calls back into the widget runs a nested
// settle() that updates the timer but leaves emitting to the outer call. The outer loop repeats
// while handlers queue new commands, and each pass iterates a moved-out copy.
void SwfPlayerWidget::settle()
{
    // A command handler may unload or replace the movie: emit last, from copies.
    ++m_settling;
    if (m_player) {
        // A script that restarted the root counts as the widget playing.
        if (m_player->root()->playing)
            m_running = true;
        // The timer runs only when the widget was started and some timeline still plays; otherwise
        // m_running drops, so the movie stays stopped until play() or a script restarts the root.
        const bool run = m_running && m_player->anyPlaying();
        if (run && !m_timer.isActive())
            m_timer.start();
        else if (!run)
            m_timer.stop();
        if (!run)
            m_running = false;
    }
    // Runs after the timer update because syncStream() reads m_timer.isActive().
    syncStream();
    update();
    if (m_settling == 1) {
        while (!m_commands.empty()) {
            const auto commands = std::move(m_commands);
            m_commands.clear();
            for (const auto &[cmd, args] : commands)
                emit command(cmd, args);
        }
    }
    --m_settling;
}

void SwfPlayerWidget::playSound(const swf::SoundStart &start)
{
    if (!m_audio || !m_player)
        return;
    // Ids that are unknown or not sounds are ignored.
    const swf::Character *c = m_player->movie().character(start.id);
    if (!c || c->kind != swf::CharacterKind::Sound)
        return;
    const auto *sound = static_cast<const swf::SoundCharacter *>(c);
    // SyncStop frees the slot only when it holds that sound id. WAV images are outside the slot
    // and keep playing.
    if (start.stop) {
        if (m_eventSound == start.id) {
            m_audio->free(m_soundSlot);
            m_eventSound = -1;
        }
        return;
    }
    // Example: a 2 s sound at 12 fps started at tick 10 lasts until tick 34, so a NoMultiple start
    // at tick 20 is skipped while the slot still has a stream.
    if (start.noMultiple && m_eventSound == start.id && m_ticks < m_eventUntil &&
        m_audio->hasStream(m_soundSlot))
        return;
    switch (sound->format) {
    case 2: { // MP3, after the seek-samples field
        // The first two bytes are the seek-samples field; with nothing after them there is nothing
        // to play.
        if (sound->data.size() <= 2)
            return;
        m_audio->playMemory(m_soundSlot, repeated(sound->data.mid(2), start.loops));
        m_eventSound = start.id;
        const double rate = m_player->movie().frameRate > 0 ? m_player->movie().frameRate : 12;
        m_eventUntil =
            m_ticks + quint64(std::ceil(std::min(sound->seconds() * start.loops, 1e6) * rate));
        break;
    }
    case 0:
    case 3:
        // Formats 0 and 3 go out as WAV images, which leave m_eventSound unchanged.
        m_audio->playWav(wavImage(*sound, start.loops));
        break;
    default: // ADPCM, Nellymoser, Speex: not decoded, silent
        break;
    }
}

void SwfPlayerWidget::syncStream()
{
    if (!m_audio)
        return;
    const swf::MovieClip *root = m_player ? m_player->root() : nullptr;
    // A root marked playing counts as silent while the timer is off.
    const bool playing = root && root->playing && m_timer.isActive();
    // The stream is freed when the root stops or the playhead is not on the frame the stream
    // expects.
    if (m_streamFrame >= 0 && (!playing || root->frame != m_streamFrame)) {
        m_audio->free(m_streamSlot);
        m_streamFrame = -1;
    }
    if (m_streamFrame >= 0 || !playing)
        return;
    // An empty result leaves the stream silent, and the next settle() tries again at the frame
    // reached.
    const QByteArray mp3 = root->timeline->streamFrom(root->frame);
    if (mp3.isEmpty())
        return;
    m_audio->playMemory(m_streamSlot, mp3);
    // Records the frame so the next tick knows where the playhead should be.
    m_streamFrame = root->frame;
}

void SwfPlayerWidget::silence()
{
    // Frees only slots this widget has filled, then marks both silent.
    if (!m_audio)
        return;
    if (m_streamFrame >= 0)
        m_audio->free(m_streamSlot);
    if (m_eventSound >= 0)
        m_audio->free(m_soundSlot);
    m_streamFrame = -1;
    m_eventSound = -1;
}

QPointF SwfPlayerWidget::toStage(const QPointF &p) const
{
    if (!m_player)
        return {};
    // Inverse of the paint transform: a widget pixel maps back to stage twips.
    return swf::showAllTransform(m_player->movie().frameRect, size()).inverted().map(p);
}

QImage SwfPlayerWidget::renderImage(const QSize &size) const
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // Transparent widgets stay clear. Otherwise the fill is the movie's background, or white with
    // no movie.
    img.fill(transparent() ? QColor(Qt::transparent)
             : m_player    ? m_player->movie().background
                           : QColor(Qt::white));
    if (m_player) {
        QPainter p(&img);
        swf::renderMovie(p, *m_player, swf::showAllTransform(m_player->movie().frameRect, size));
    }
    return img;
}

void SwfPlayerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_player) {
        if (!transparent())
            p.fillRect(rect(), palette().window());
        return;
    }
    if (!transparent())
        p.fillRect(rect(), m_player->movie().background);
    const QTransform stage = swf::showAllTransform(m_player->movie().frameRect, size());
    // Clips to the mapped frame so content outside the stage does not draw over the letterbox
    // bars.
    p.setClipRect(stage.mapRect(m_player->movie().frameRect));
    swf::renderMovie(p, *m_player, stage);
}

void SwfPlayerWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_player && event->button() == Qt::LeftButton) {
        m_player->mouseDown(toStage(event->position()));
        settle();
    }
}

void SwfPlayerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_player) {
        m_player->mouseUp(toStage(event->position()));
        settle();
    }
    // Emitted on every left release, with or without a movie, after the movie has settled.
    emit clicked();
}

void SwfPlayerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_player)
        return;
    const QPointF stage = toStage(event->position());
    m_player->mouseMove(stage);
    setCursor(m_player && m_player->overButton(stage) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    settle();
}

} // namespace platform
