#pragma once
// The program's widget style: Fusion, with the few standard pictures that the
// windows show drawn by the program itself. Qt would load them from image files
// through its image plugins, which alone costs the start-up about a tenth. The
// dot of a radio button and the box of a check box grow with their text.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
