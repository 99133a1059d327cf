/*
 * Plays a Movie's main timeline and the clips placed on it. executeFrame queues a frame's init and
 * frame actions, sends its sounds to the sink, then applies its place commands, so the queued
 * scripts see the frame fully placed when runQueue drains them. advance bumps the tick, steps
 * every clip depth-first and then drains. gotoFrame moves forward by replaying display commands,
 * or backward by rebuilding the display list in rewind. Scripts reach clips through their shared
 * script faces, which the queue holds weakly, so runs for destroyed clips are skipped.
 */
#include "SwfPlayer.h"

#include "Avm1.h"
#include "Avm1Context.h"

#include <QTextDocumentFragment>

namespace platform::swf {
namespace {

// Bounds how deeply placing an object may recurse into placing others, counted by m_nesting around
// initObject.
constexpr int MaxNesting = 32;
// Caps the runs one drain may start; past it, the rest of the queue is discarded.
constexpr int MaxQueuedRuns = 10000;
// What all the runs of one drain of the queue may execute together: what one run
// may, far beyond the scripts of any frame of a real movie.
constexpr qint64 MaxInstructionsPerDrain = MaxInstructions;

const Frame *frameAt(const MovieClip *clip, int f)
{
    if (f < 0 || f >= clip->timeline->frameCount())
        return nullptr;
    return &clip->timeline->frames[size_t(f)];
}

// Copies only the fields the command carries, leaving the others as they were.
void setProperties(DisplayObject *o, const PlaceCommand &cmd)
{
    if (cmd.hasMatrix)
        o->matrix = cmd.matrix;
    if (cmd.hasCxform)
        o->cxform = cmd.cxform;
    if (cmd.ratio >= 0)
        o->ratio = cmd.ratio;
    if (cmd.hasName)
        o->name = cmd.name;
    if (cmd.clipDepth >= 0)
        o->clipDepth = cmd.clipDepth;
}

} // namespace

// The VM is built first because the root's script face is created through it; the root clip has no
// character.
Player::Player(std::shared_ptr<const Movie> movie) : m_movie(std::move(movie))
{
    m_vm = std::make_unique<Avm1>(*this);
    m_root = std::make_unique<MovieClip>(nullptr, &m_movie->timeline);
    m_root->object = m_vm->make<ClipObject>(m_root.get());
    m_root->object->proto = m_vm->clipProto();
}

// The body runs before members are destroyed, so pending runs and the display list go while the VM
// still exists.
Player::~Player()
{
    m_queue.clear();
    m_root.reset();
}

void Player::start()
{
    // Root frame 0 is set up first, then its queued scripts run.
    executeFrame(m_root.get(), 0);
    runQueue();
}

bool Player::anyPlaying() const
{
    std::function<bool(const MovieClip *)> walk = [&](const MovieClip *c) {
        // A clip counts if it plays more than one frame; the root without loop counts only before
        // its last frame. For example, root frame 4 of 5 gives 4+1<5, which is false.
        if (c->playing && c->frameCount() > 1 &&
            (c != m_root.get() || loop || c->frame + 1 < c->frameCount()))
            return true;
        for (const auto &[d, child] : c->children)
            if (child->kind == CharacterKind::Sprite && walk(static_cast<MovieClip *>(child.get())))
                return true;
        return false;
    };
    return walk(m_root.get());
}

void Player::queueActions(MovieClip *clip, const QByteArray &code)
{
    // Stores the clip's script face, so a run whose clip has since been destroyed is skipped when
    // drained.
    if (clip && !code.isEmpty())
        m_queue.push_back({clip->object, code});
}

void Player::queueFrameActions(MovieClip *clip, int f)
{
    const Frame *frame = frameAt(clip, f);
    if (!frame)
        return;
    // Each sprite id's init code is queued at most once for the whole player, and always ahead of
    // the frame's DoAction blocks.
    for (const auto &[sprite, code] : frame->initActions)
        if (!m_initDone.contains(sprite)) {
            m_initDone.insert(sprite);
            queueActions(clip, code);
        }
    for (const QByteArray &code : frame->actions)
        queueActions(clip, code);
    // Sounds go to the sink at once rather than through the script queue.
    if (soundSink)
        for (const SoundStart &sound : frame->sounds)
            soundSink(sound);
}

void Player::executeFrame(MovieClip *clip, int f)
{
    const Frame *frame = frameAt(clip, f);
    if (!frame)
        return;
    // Actions are queued before the commands are applied, but they run only when the queue drains,
    // after placement.
    queueFrameActions(clip, f);
    for (const PlaceCommand &cmd : frame->display)
        applyCommand(clip, cmd);
}

std::unique_ptr<DisplayObject> Player::instantiate(int id, MovieClip *parent, int depth)
{
    const Character *c = m_movie->character(id);
    // Unknown ids and placements past MaxNesting give null, and the caller then places nothing.
    if (!c || m_nesting >= MaxNesting)
        return nullptr;
    std::unique_ptr<DisplayObject> o;
    switch (c->kind) {
    case CharacterKind::Sprite: {
        auto clip =
            std::make_unique<MovieClip>(c, &static_cast<const SpriteCharacter *>(c)->timeline);
        clip->object = m_vm->make<ClipObject>(clip.get());
        clip->object->proto = m_vm->clipProto();
        // Recording the tick lets advanceClip skip a clip during the tick it was created in.
        clip->born = m_tick;
        o = std::move(clip);
        break;
    }
    case CharacterKind::Button: {
        auto button = std::make_unique<ButtonObject>(c);
        m_vm->adopt(button->face);
        o = std::move(button);
        break;
    }
    case CharacterKind::EditText:
        o = std::make_unique<EditTextObject>(c->kind, c);
        break;
    case CharacterKind::Font:
    case CharacterKind::Sound:
        // Fonts and sounds have no display instance.
        return nullptr;
    default:
        o = std::make_unique<DisplayObject>(c->kind, c);
        break;
    }
    o->parent = parent;
    o->depth = depth;
    return o;
}

void Player::initObject(DisplayObject *o)
{
    // The count stays raised while a sprite's frame 0 places further objects, so nested placements
    // see the deeper level.
    ++m_nesting;
    if (o->kind == CharacterKind::Sprite) {
        executeFrame(static_cast<MovieClip *>(o), 0);
    } else if (o->kind == CharacterKind::Button) {
        setButtonState(static_cast<ButtonObject *>(o), ButtonCharacter::Up);
    } else if (o->kind == CharacterKind::EditText) {
        auto *e = static_cast<EditTextObject *>(o);
        const EditTextCharacter &def = e->def();
        e->variable = def.variable;
        e->text = def.html ? QTextDocumentFragment::fromHtml(def.initialText).toPlainText()
                           : def.initialText;
        // Binding is resolved from the parent clip: an existing variable value overrides the
        // initial text, otherwise a non-empty initial text is written into the variable.
        if (!e->variable.isEmpty()) {
            const Value v = m_vm->getVariable(e->variable, o->parent);
            if (!v.isUndefined())
                e->text = m_vm->toString(v);
            else if (!e->text.isEmpty())
                m_vm->setVariable(e->variable, Value::string(e->text), o->parent);
        }
    }
    --m_nesting;
}

void Player::applyCommand(MovieClip *clip, const PlaceCommand &cmd)
{
    auto &children = clip->children;
    auto it = children.find(cmd.depth);
    if (cmd.remove) {
        if (it != children.end())
            children.erase(it);
        return;
    }
    // Replaces when the depth is empty, the command is not a move, or a move names a different
    // character. For example, a move with id 5 onto an id-5 object only updates its properties.
    const bool replace = it == children.end() || !cmd.move ||
                         (cmd.characterId >= 0 && it->second->character &&
                          it->second->character->id != cmd.characterId);
    if (!replace) {
        setProperties(it->second.get(), cmd);
        return;
    }
    // A new instance needs a character id; a move at an empty depth without one does nothing.
    if (cmd.characterId < 0)
        return;
    auto o = instantiate(cmd.characterId, clip, cmd.depth);
    if (!o)
        return;
    if (cmd.move && it != children.end()) {
        // A moved object changes character but keeps where it was.
        const DisplayObject &old = *it->second;
        o->matrix = old.matrix;
        o->cxform = old.cxform;
        o->ratio = old.ratio;
        o->name = old.name;
        o->clipDepth = old.clipDepth;
    }
    setProperties(o.get(), cmd);
    DisplayObject *raw = o.get();
    // Assigning destroys any previous object at this depth.
    children[cmd.depth] = std::move(o);
    // Init runs after insertion, so scripts and name lookups during init find the object in its
    // parent.
    initObject(raw);
}

// Replays frames 0..target into one command per depth, keeps existing children whose character
// still matches, resets their transforms, and places the depths that are missing.
void Player::rewind(MovieClip *clip, int target)
{
    // The display list as the timeline leaves it at the target frame.
    std::map<int, PlaceCommand> state;
    for (int f = 0; f <= target; ++f) {
        const Frame *frame = frameAt(clip, f);
        if (!frame)
            break;
        for (const PlaceCommand &cmd : frame->display) {
            auto it = state.find(cmd.depth);
            if (cmd.remove) {
                if (it != state.end())
                    state.erase(it);
            } else if (!cmd.move || it == state.end()) {
                if (cmd.characterId >= 0) {
                    state[cmd.depth] = cmd;
                    // Clearing move makes the later applyCommand treat it as a fresh placement.
                    state[cmd.depth].move = false;
                }
            } else {
                PlaceCommand &s = it->second;
                if (cmd.characterId >= 0)
                    s.characterId = cmd.characterId;
                if (cmd.hasMatrix)
                    s.hasMatrix = true, s.matrix = cmd.matrix;
                if (cmd.hasCxform)
                    s.hasCxform = true, s.cxform = cmd.cxform;
                if (cmd.ratio >= 0)
                    s.ratio = cmd.ratio;
                if (cmd.hasName)
                    s.hasName = true, s.name = cmd.name;
                if (cmd.clipDepth >= 0)
                    s.clipDepth = cmd.clipDepth;
            }
        }
    }
    for (auto it = clip->children.begin(); it != clip->children.end();) {
        auto s = state.find(it->first);
        // Drops children whose depth is empty at the target, that have no character, or whose
        // character differs from the one placed there.
        if (s == state.end() || !it->second->character ||
            it->second->character->id != s->second.characterId)
            it = clip->children.erase(it);
        else
            ++it;
    }
    for (const auto &[depth, cmd] : state) {
        auto it = clip->children.find(depth);
        if (it != clip->children.end()) {
            // Survivors keep their instance and script state, but their transform reverts to what
            // the timeline gives, or the identity if none was given.
            it->second->matrix = cmd.hasMatrix ? cmd.matrix : QTransform();
            it->second->cxform = cmd.hasCxform ? cmd.cxform : ColorTransform();
            // An unset ratio of -1 becomes 0.
            it->second->ratio = std::max(0, cmd.ratio);
        } else {
            applyCommand(clip, cmd);
        }
    }
    clip->frame = target;
    // Only the target frame's actions are queued; the frames passed over run none.
    queueFrameActions(clip, target);
}

void Player::gotoFrame(MovieClip *clip, int frame, bool play)
{
    if (!clip)
        return;
    // A frame beyond the end shows the last frame without running its actions.
    const bool beyond = frame >= clip->frameCount();
    // For example, with 5 frames, a goto to 7 clamps to 4, and frames up to 4 are applied without
    // actions.
    frame = std::clamp(frame, 0, clip->frameCount() - 1);
    clip->playing = play;
    // Going to the current frame changes only the play state.
    if (frame == clip->frame)
        return;
    if (frame > clip->frame) {
        // Intermediate frames only change the display list, and their actions are skipped.
        for (int f = clip->frame + 1; f < frame + (beyond ? 1 : 0); ++f)
            if (const Frame *fr = frameAt(clip, f))
                for (const PlaceCommand &cmd : fr->display)
                    applyCommand(clip, cmd);
        clip->frame = frame;
        if (!beyond)
            executeFrame(clip, frame);
    } else {
        rewind(clip, frame);
    }
}

void Player::callFrame(MovieClip *clip, int frame)
{
    if (!clip)
        return;
    // These actions run at once rather than being queued, and then anything they queued drains.
    if (const Frame *f = frameAt(clip, frame))
        for (const QByteArray &code : f->actions)
            m_vm->run(code, clip);
    runQueue();
}

void Player::runQueue()
{
    // If called while a script is running, the outer drain handles the queue.
    if (m_vm->running())
        return;
    int runs = 0;
    // One instruction budget covers the whole drain, and running it out discards what is left in
    // the queue.
    m_vm->beginSlice(MaxInstructionsPerDrain);
    while (!m_queue.empty()) {
        if (++runs > MaxQueuedRuns || m_vm->sliceSpent()) {
            m_queue.clear();
            break;
        }
        Pending p = std::move(m_queue.front());
        m_queue.pop_front();
        const auto target = p.target.lock();
        if (target && target->clip())
            m_vm->run(p.code, target->clip());
    }
    m_vm->endSlice();
    // Bound text fields are refreshed after each drain.
    updateTextFields();
}

void Player::advanceClip(MovieClip *clip)
{
    // The root is exempt, so it always advances.
    if (clip->born == m_tick && clip != m_root.get()) {
        // placed during this tick: it shows its first frame until the next one
    } else if (clip->playing && clip->frameCount() > 1) {
        const int next = clip->frame + 1;
        if (next < clip->frameCount()) {
            clip->frame = next;
            executeFrame(clip, next);
        } else if (clip != m_root.get() || loop) {
            rewind(clip, 0);
        } else {
            clip->playing = false;
        }
    }
    // Weak handles are collected first, so no iterator into children is held while descendants
    // advance, and a face whose clip is gone is skipped.
    std::vector<std::weak_ptr<AsObject>> kids;
    for (const auto &[d, child] : clip->children)
        if (child->kind == CharacterKind::Sprite)
            kids.push_back(static_cast<MovieClip *>(child.get())->object);
    for (const auto &k : kids)
        if (auto o = k.lock(); o && o->clip())
            advanceClip(o->clip());
}

void Player::advance()
{
    // The tick is raised before the walk, so clips created during this advance match it and are
    // not stepped again.
    ++m_tick;
    advanceClip(m_root.get());
    runQueue();
}

void Player::setVariable(const QString &name, const QString &value)
{
    m_vm->setVariable(name, Value::string(value), m_root.get());
    runQueue();
}

QString Player::variable(const QString &name)
{
    const Value v = m_vm->getVariable(name, m_root.get());
    // An undefined value gives a null string.
    return v.isUndefined() ? QString() : m_vm->toString(v);
}

void Player::updateTextFields()
{
    updateFields(m_root.get());
}

void Player::updateFields(MovieClip *clip)
{
    for (auto &[d, child] : clip->children) {
        if (child->kind == CharacterKind::Sprite) {
            updateFields(static_cast<MovieClip *>(child.get()));
        } else if (child->kind == CharacterKind::EditText) {
            auto *e = static_cast<EditTextObject *>(child.get());
            if (e->variable.isEmpty())
                continue;
            // Each field's variable is resolved from the clip holding it, and an undefined value
            // leaves the text unchanged.
            const Value v = m_vm->getVariable(e->variable, clip);
            if (!v.isUndefined())
                e->text = m_vm->toString(v);
        }
    }
}

} // namespace platform::swf

namespace platform::swf {

MovieClip *Player::resolveClip(const QString &path, MovieClip *base)
{
    return m_vm->resolveTarget(path, base);
}

} // namespace platform::swf
