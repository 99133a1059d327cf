#include "SwfPlayerWidget.h"

#include "Avm1.h"
#include "SwfPlayer.h"
#include "SwfRender.h"
#include "platform/audio/AudioOutput.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

SwfPlayerWidget::SwfPlayerWidget(QWidget *parent, AudioOutput *audio)
    : MoviePlayer(parent), m_audio(audio)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SwfPlayerWidget::tick);
}

SwfPlayerWidget::~SwfPlayerWidget() = default;

void SwfPlayerWidget::setMovie(const QString &path)
{
    if (path.isEmpty()) {
        unload();
        return;
    }
    QFile f(path);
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
    auto movie = swf::Movie::fromData(data);
    if (!movie)
        return;
    m_player = std::make_unique<swf::Player>(movie);
    m_player->loop = true;
    m_player->traceSink = [this](const QString &line) {
        if (m_trace)
            m_trace(line);
    };
    m_player->commandSink = [this](const QString &command, const QString &args) {
        m_commands.emplace_back(command, args);
    };
    m_player->soundSink = [this](int id) { playSound(id); };
    m_timer.setInterval(
        int(std::clamp(1000.0 / (movie->frameRate > 0 ? movie->frameRate : 12), 1.0, 1000.0)));
    m_player->start();
    m_player->root()->playing = false;
    m_running = false;
    settle();
}

void SwfPlayerWidget::unload()
{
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
    m_player->gotoFrame(root, frame, root->playing);
    m_player->runQueue();
    settle();
}

void SwfPlayerWidget::play()
{
    if (!m_player)
        return;
    m_player->root()->playing = true;
    m_running = true;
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
    m_player->advance();
    settle();
}

void SwfPlayerWidget::setTraceSink(std::function<void(const QString &)> sink)
{
    m_trace = std::move(sink);
}

void SwfPlayerWidget::settle()
{
    // A command handler may unload or replace the movie: emit last, from copies.
    ++m_settling;
    if (m_player) {
        if (m_player->root()->playing)
            m_running = true;
        const bool run = m_running && m_player->anyPlaying();
        if (run && !m_timer.isActive())
            m_timer.start();
        else if (!run)
            m_timer.stop();
        if (!run)
            m_running = false;
    }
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

void SwfPlayerWidget::playSound(int id)
{
    if (!m_audio || !m_player)
        return;
    const swf::Character *c = m_player->movie().character(id);
    if (!c || c->kind != swf::CharacterKind::Sound)
        return;
    const auto *sound = static_cast<const swf::SoundCharacter *>(c);
    if (sound->format != 2 || sound->data.size() <= 2)
        return;
    // The audio engine plays files: the MP3 frames go to a temporary file.
    const QString path =
        QDir::temp().filePath(QStringLiteral("kelvano-swf-%1-%2.mp3").arg(quintptr(this)).arg(id));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(sound->data.mid(2)); // skip the seek-samples field
        f.close();
        m_audio->play(7, path);
    }
}

QPointF SwfPlayerWidget::toStage(const QPointF &p) const
{
    if (!m_player)
        return {};
    return swf::showAllTransform(m_player->movie().frameRect, size()).inverted().map(p);
}

QImage SwfPlayerWidget::renderImage(const QSize &size) const
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(m_player ? m_player->movie().background : QColor(Qt::white));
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
        p.fillRect(rect(), palette().window());
        return;
    }
    p.fillRect(rect(), m_player->movie().background);
    const QTransform stage = swf::showAllTransform(m_player->movie().frameRect, size());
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
