#pragma once
// "lose": the short celebratory burst shown on a right answer and where a pair of
// cards vanishes. Stars and sparks fly out from the middle and fade; it plays once
// (about 0.8 s) and stops on its last, empty frame. Drawn to fit any size.
#include "BuiltinMovie.h"

#include <QColor>
#include <QPointF>
#include <vector>

struct BurstParticle
{
    QPointF centre;
    double radius;
    double angle; // turn of the star, degrees
    QColor color;
    double opacity;
};

// The burst at this frame, in a square of side 1 centred on (0.5, 0.5).
std::vector<BurstParticle> burstParticles(int frame, int frameCount);

class LoseMovie : public BuiltinMovie
{
    Q_OBJECT
public:
    static constexpr int kFrames = 20;
    explicit LoseMovie(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
