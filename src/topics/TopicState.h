#pragma once
// The state the chooser, the quiz and the game share: one instance, kept by the
// special-topics mode for the whole run (the windows come and go).
#include "topics/TopicTexts.h"
#include "topics/U_jinfanci_globle.h"

#include <QString>

struct TopicState
{
    // Volume whose pairs are listed, asked and dealt (1 ... 12).
    int topicVolume{1};
    // Name of the topic of the last tile clicked; empty until then.
    QString currentTopic;
    // Run of the topic volume in the current topic's table.
    VolumeRange range;
    // Volume prefix + topic, e.g. "一年级上册·反义词".
    QString listTitle;

    // The refresh for a topic (a name or empty): the list title, and the range
    // when the topic is one the lookup knows.
    void refresh(const QString &topic)
    {
        listTitle = volumePrefix(topicVolume) + topic;
        lookupVolumeRange(topic, topicVolume, range);
    }
};
