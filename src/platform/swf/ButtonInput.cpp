// Buttons: the shown state, hit areas and the mouse.
#include "Avm1.h"
#include "SwfPlayer.h"

namespace platform::swf {
namespace {

bool hitCharacter(const Movie &movie, const Character *c, const QPointF &p, int nesting)
{
    // Nesting is limited to 8 levels, so sprites that contain each other still end.
    if (!c || nesting > 8)
        return false;
    switch (c->kind) {
    case CharacterKind::Shape: {
        const Shape &s = static_cast<const ShapeCharacter *>(c)->shape;
        if (!s.bounds.contains(p))
            return false;
        for (const FillPath &f : s.fillPaths)
            if (f.path.contains(p))
                return true;
        // A shape with no fill paths counts as hit anywhere inside its bounds.
        return s.fillPaths.empty();
    }
    case CharacterKind::Morph:
        // Morph shapes are tested against their start bounds only.
        return static_cast<const MorphCharacter *>(c)->morph.startBounds.contains(p);
    case CharacterKind::Text:
        return static_cast<const TextCharacter *>(c)->bounds.contains(p);
    case CharacterKind::EditText:
        return static_cast<const EditTextCharacter *>(c)->bounds.contains(p);
    case CharacterKind::Sprite: {
        const auto &frames = static_cast<const SpriteCharacter *>(c)->timeline.frames;
        if (frames.empty())
            return false;
        // Only the first frame's display list is used, with the point mapped into each child's own
        // space.
        for (const PlaceCommand &cmd : frames.front().display)
            if (!cmd.remove && cmd.characterId >= 0 &&
                hitCharacter(movie, movie.character(cmd.characterId), cmd.matrix.inverted().map(p),
                             nesting + 1))
                return true;
        return false;
    }
    default:
        return false;
    }
}

bool hitButton(const Movie &movie, const ButtonObject *b, const QPointF &local)
{
    // Only records present in the Hit state define where the button reacts.
    for (const auto &r : b->def().records)
        if ((r.states & ButtonCharacter::Hit) &&
            hitCharacter(movie, movie.character(r.characterId), r.matrix.inverted().map(local), 0))
            return true;
    return false;
}

ButtonObject *findButton(const Movie &movie, const MovieClip *clip, const QTransform &world,
                         const QPointF &stage)
{
    // Children are visited from last to first, so the one drawn on top wins. Invisible children
    // and masks are skipped, and a matrix that cannot be inverted skips its button.
    for (auto it = clip->children.rbegin(); it != clip->children.rend(); ++it) {
        DisplayObject *o = it->second.get();
        if (!o->visible || o->clipDepth >= 0)
            continue;
        const QTransform m = o->matrix * world;
        if (o->kind == CharacterKind::Button) {
            bool ok = false;
            const QTransform inv = m.inverted(&ok);
            if (ok && hitButton(movie, static_cast<ButtonObject *>(o), inv.map(stage)))
                return static_cast<ButtonObject *>(o);
        } else if (o->kind == CharacterKind::Sprite) {
            if (auto *b = findButton(movie, static_cast<MovieClip *>(o), m, stage))
                return b;
        }
    }
    return nullptr;
}

ButtonObject *lock(const std::weak_ptr<ButtonFace> &w)
{
    // A button whose face has gone yields null, so stale hover or press state is harmless.
    const auto f = w.lock();
    return f ? f->button : nullptr;
}

} // namespace

ButtonObject *Player::buttonAt(const QPointF &stage)
{
    return findButton(*m_movie, m_root.get(), QTransform(), stage);
}

bool Player::overButton(const QPointF &stage)
{
    return buttonAt(stage) != nullptr;
}

void Player::setButtonState(ButtonObject *b, int state)
{
    // The display is rebuilt only when the state changes or nothing is shown yet.
    if (b->state == state && !b->children.empty())
        return;
    b->state = state;
    b->children.clear();
    ++m_nesting;
    for (const auto &r : b->def().records) {
        if (!(r.states & state))
            continue;
        // State children are created under the button's parent clip, and only records whose state
        // bits include the new state are used.
        auto o = instantiate(r.characterId, b->parent, r.depth);
        if (!o)
            continue;
        o->matrix = r.matrix;
        o->cxform = r.cxform;
        DisplayObject *raw = o.get();
        b->children[r.depth] = std::move(o);
        initObject(raw);
    }
    --m_nesting;
}

void Player::runButtonActions(ButtonObject *b, quint16 condition)
{
    MovieClip *target = b->parent;
    const auto targetObject = target ? target->object : nullptr;
    for (const auto &a : b->def().actions) {
        if (!(a.conditions & condition))
            continue;
        // This is checked before each action, because an earlier action may remove the button's
        // timeline.
        if (!targetObject || !targetObject->clip())
            break; // the button's timeline went away under its own action
        m_vm->run(a.code, targetObject->clip());
    }
}

void Player::mouseMove(const QPointF &stage)
{
    ButtonObject *now = buttonAt(stage);
    ButtonObject *was = lock(m_hover);
    ButtonObject *pressed = lock(m_pressed);
    if (now != was) {
        if (was) {
            // Leaving while pressed shows Over, not Up; leaving while another button was pressed
            // does nothing.
            if (m_mouseDown && was == pressed) {
                setButtonState(was, ButtonCharacter::Over);
                runButtonActions(was, ButtonCharacter::OverDownToOutDown);
            } else if (!m_mouseDown) {
                setButtonState(was, ButtonCharacter::Up);
                runButtonActions(was, ButtonCharacter::OverUpToIdle);
            }
        }
        // Actions may have removed the button under the mouse: look again.
        now = buttonAt(stage);
        // The pressed button is reread, because the leave actions may have removed it.
        pressed = lock(m_pressed);
        if (now) {
            if (m_mouseDown && now == pressed) {
                setButtonState(now, ButtonCharacter::Down);
                runButtonActions(now, ButtonCharacter::OutDownToOverDown);
            } else if (!m_mouseDown) {
                setButtonState(now, ButtonCharacter::Over);
                runButtonActions(now, ButtonCharacter::IdleToOverUp);
            }
        }
        // The hover is stored weakly, through the face, so a removed button does not stay alive.
        m_hover = now ? std::weak_ptr<ButtonFace>(now->face) : std::weak_ptr<ButtonFace>();
    }
    // The queue is run after every mouse event, even when no button changed.
    runQueue();
}

void Player::mouseDown(const QPointF &stage)
{
    m_mouseDown = true;
    if (ButtonObject *b = buttonAt(stage)) {
        m_hover = b->face;
        // A press records the button as both hovered and pressed, and mouseMove and mouseUp rely
        // on this.
        m_pressed = b->face;
        setButtonState(b, ButtonCharacter::Down);
        runButtonActions(b, ButtonCharacter::OverUpToOverDown);
    }
    runQueue();
}

void Player::mouseUp(const QPointF &stage)
{
    m_mouseDown = false;
    ButtonObject *pressed = lock(m_pressed);
    m_pressed.reset();
    if (pressed) {
        // Releasing over the same button fires OverDownToOverUp; releasing elsewhere fires
        // OutDownToIdle and shows Up.
        if (buttonAt(stage) == pressed) {
            setButtonState(pressed, ButtonCharacter::Over);
            runButtonActions(pressed, ButtonCharacter::OverDownToOverUp);
        } else {
            setButtonState(pressed, ButtonCharacter::Up);
            runButtonActions(pressed, ButtonCharacter::OutDownToIdle);
        }
    }
    runQueue();
}

} // namespace platform::swf
