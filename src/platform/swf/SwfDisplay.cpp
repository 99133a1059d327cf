/*
 * Derives each display object's dotted path and stage matrix by walking parent links, ties buttons
 * and clips to script faces that can outlive them, and finds children by name.
 */
#include "SwfDisplay.h"

namespace platform::swf {

QString DisplayObject::path() const
{
    if (!parent)
        return QStringLiteral("_level0");
    return parent->path() + QLatin1Char('.') + name;
}

QTransform DisplayObject::worldMatrix() const
{
    QTransform m = matrix;
    // In QTransform's order, each step applies the child's matrix before its parent's, so the
    // result maps local coordinates to the stage.
    for (const DisplayObject *p = parent; p; p = p->parent)
        m = m * p->matrix;
    return m;
}

ButtonObject::ButtonObject(const Character *c)
    : DisplayObject(CharacterKind::Button, c), face(std::make_shared<ButtonFace>())
{
    face->button = this;
}

ButtonObject::~ButtonObject()
{
    face->button = nullptr;
}

MovieClip::~MovieClip()
{
    children.clear();
    // Any holder of the shared script face then sees a null clip.
    if (object)
        object->detach();
}

DisplayObject *MovieClip::childByName(const QString &n) const
{
    for (const auto &[depth, child] : children)
        if (!child->name.isEmpty() && child->name.compare(n, Qt::CaseInsensitive) == 0)
            return child.get();
    return nullptr;
}

} // namespace platform::swf
