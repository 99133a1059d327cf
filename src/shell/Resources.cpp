#include <QtCore/qglobal.h>

// The program's embedded resources (icons, the "ok" and "wrong" sounds) live in a
// static library; this pulls them in.
void initKelvanoResources()
{
    Q_INIT_RESOURCE(kelvano);
}
