#pragma once
// Readers of the definition tags, one file per family; each adds what it read
// to the movie's dictionary and ignores a record it cannot read whole.
#include "SwfMovie.h"
#include "SwfStream.h"

namespace platform::swf {

enum TagCode {
    TagEnd = 0,
    TagShowFrame = 1,
    TagDefineShape = 2,
    TagPlaceObject = 4,
    TagRemoveObject = 5,
    TagDefineBits = 6,
    TagDefineButton = 7,
    TagJpegTables = 8,
    TagSetBackgroundColor = 9,
    TagDefineFont = 10,
    TagDefineText = 11,
    TagDoAction = 12,
    TagDefineFontInfo = 13,
    TagDefineSound = 14,
    TagStartSound = 15,
    TagSoundStreamHead = 18,
    TagSoundStreamBlock = 19,
    TagDefineBitsLossless = 20,
    TagDefineBitsJpeg2 = 21,
    TagDefineShape2 = 22,
    TagDefineButtonCxform = 23,
    TagPlaceObject2 = 26,
    TagRemoveObject2 = 28,
    TagDefineShape3 = 32,
    TagDefineText2 = 33,
    TagDefineButton2 = 34,
    TagDefineBitsJpeg3 = 35,
    TagDefineBitsLossless2 = 36,
    TagDefineEditText = 37,
    TagDefineSprite = 39,
    TagFrameLabel = 43,
    TagSoundStreamHead2 = 45,
    TagDefineMorphShape = 46,
    TagDefineFont2 = 48,
    TagDoInitAction = 59,
    TagDefineFontInfo2 = 62,
    TagPlaceObject3 = 70,
    TagDefineFont3 = 75,
    TagDefineShape4 = 83,
    TagDefineMorphShape2 = 84,
    TagStartSound2 = 89,
};

// Shape records after the style tables: reads edges until the end record.
// New style tables (shape version >= 2) are appended to fills and lines.
void readShapeRecords(SwfStream &s, int shapeVersion, std::vector<FillStyle> &fills,
                      std::vector<LineStyle> &lines, std::vector<StyledEdge> &edges);
void readFillStyles(SwfStream &s, int shapeVersion, std::vector<FillStyle> &out);
void readLineStyles(SwfStream &s, int shapeVersion, std::vector<LineStyle> &out);

void readDefineShape(SwfStream &s, int code, Movie &movie);
void readDefineMorphShape(SwfStream &s, int code, Movie &movie);
void readDefineFont(SwfStream &s, int code, Movie &movie);
void readDefineFontInfo(SwfStream &s, int code, Movie &movie);
void readDefineText(SwfStream &s, int code, Movie &movie);
void readDefineEditText(SwfStream &s, Movie &movie);
void readDefineBitmap(SwfStream &s, int code, Movie &movie);
void readDefineButton(SwfStream &s, int code, Movie &movie);
void readDefineButtonCxform(SwfStream &s, Movie &movie);
void readDefineSound(SwfStream &s, Movie &movie);
// Reads one PlaceObject / PlaceObject2 / PlaceObject3 / RemoveObject(2).
PlaceCommand readPlaceCommand(SwfStream &s, int code, const Movie &movie);

void addCharacter(Movie &movie, int id, std::shared_ptr<Character> c);

} // namespace platform::swf
