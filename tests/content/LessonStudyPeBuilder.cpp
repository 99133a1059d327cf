// The lesson library of the lesson-study tests is built by the PE image builder of
// the resource reader's tests.
#include "platform/pe/PeBuilder.cpp"
