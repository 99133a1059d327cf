#pragma once
// Static look into a movie's action code, for tools and checks.
#include "SwfMovie.h"

#include <QStringList>

namespace platform::swf {

// Every fscommand the movie's actions can send: the text after "FSCommand:" of
// each GetURL target and of each pushed or pooled string, in the order found,
// without repeats. Covers frames, sprites, buttons, clip events and function bodies.
QStringList listCommands(const Movie &movie);

// Names of the tag codes this reader knows ("DefineShape3"); empty for others.
QString tagName(int code);

} // namespace platform::swf
