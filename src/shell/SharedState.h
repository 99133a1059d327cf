#pragma once
// The window state every room of the program reads and writes: the selected
// lesson, its character lists, the test-paper fonts and colours. One instance,
// owned by the main window and handed to the modes by reference.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct SharedState
{
    // The selected lesson, from its position in the catalog (0 until chosen).
    int cur_volume{0};
    int cur_unit{0};
    int cur_lesson{0};
    // Two-digit parts of the lesson code VVUULL.
    QString code_volume;
    QString code_unit;
    QString code_lesson;
    QString lesson_title;
    // Volume caption + "→【" + lesson title + "】"; 4 characters or less: no lesson chosen.
    QString lesson_caption;
    // Full path of the character data file of the current volume.
    QString hanzi_file;

    // Absent until the first lesson is selected; replaced, never cleared, when rebuilt.
    std::optional<QStringList> word_list;
    std::optional<QStringList> pinyin_list;
    std::optional<QStringList> must_word_list;
    std::optional<QStringList> must_pinyin_list;

    int cur_index{0};
    QString cur_char;
    QString cur_pinyin;

    // The executable's folder written as a file URL path ("C|/A/B/").
    QString flash_base_url;
    // Splits the argument text of a movie command (delimiter ",").
    std::optional<QStringList> args_list;
    // File names found in one test-paper folder.
    std::optional<QStringList> paper_names;

    QString paper_font_name;
    int paper_title_size{0};
    int paper_text_size{0};
    int paper_choice_size{0};
    int paper_check_size{0};
    int paper_input_size{0};
    // Windows colour numbers (red in the low byte).
    int lesson_paper_color{0};
    int full_paper_color{0};

    // The built-in WAV sounds, kept for the whole run (empty when missing).
    QByteArray ok_sound;
    QByteArray wrong_sound;

    bool hand_offer_pending{false};
    bool first_show{false};

    // A lesson counts as chosen when its caption is longer than 4 characters.
    bool lessonChosen() const { return lesson_caption.size() > 4; }
    QString lessonCode() const { return code_volume + code_unit + code_lesson; }
};
