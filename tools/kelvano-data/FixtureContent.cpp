/*
 * Holds the fixture content as static nested arrays: each volume points at its units, each unit at
 * its lessons, and each lesson carries a title and a newline-separated string of entry lines.
 * Counts are filled in by the LESSONS macro from the arrays themselves, so adding or removing an
 * element keeps each count in step. fixtureVolumes hands out the twelve volumes, which the fixture
 * verb walks in order to write one character file per volume plus the catalog.
 */
#include "FixtureContent.h"

#include <iterator>

namespace {

// Expands to two initializers, the array and its element count; for example, LESSONS(v1) becomes
// v1, 3.
#define LESSONS(name) name, int(std::size(name))

// Volume 1 (一年级上册). Its first unit is the pinyin unit: lessons without characters.
const FixtureLesson v1u1[] = {{"a o e", ""}, {"i u ü y w", ""}};
// Fields are separated by "|" in a fixed order; an empty third field, as in the line for 天, means
// no second reading, while the line for 地 gives "de" as PinYin2 and 1 as the must-master flag.
const FixtureLesson v1u2[] = {
    {"天地人", "天|tiān||1|天地,天空,白天|天上有白云。\n"
               "地|dì|de|1|地上,土地,大地|小草长在地上。\n"
               "人|rén||1|大人,人口,工人|我们都是中国人。\n"
               "你|nǐ||0|你们,你好|你好吗？\n"
               "我|wǒ||0|我们,自我|我爱我的家。\n"
               "他|tā||0|他们,其他|他是我的好朋友。"},
    {"金木水火土", "一|yī||1|一个,一天|我有一个苹果。\n"
                   "二|èr||1|二十,十二|二月春风似剪刀。\n"
                   "三|sān||1|三个,三月|三个小朋友在玩。\n"
                   "上|shàng||1|上下,山上,上学|我们上学去。\n"
                   "下|xià||0|下雨,地下,下面|天下雨了。"},
    {"口耳目", "口|kǒu||1|人口,门口,口水|门口有一棵树。\n"
               "耳|ěr||1|耳朵,木耳|小兔子的耳朵长。\n"
               "目|mù||1|目光,题目,节目|我喜欢看这个节目。\n"
               "手|shǒu||0|手心,小手,手工|我有一双小手。\n"
               "足|zú||0|手足,足球|我们去踢足球。"},
};
// Entries such as 了 and 大 fill the second reading field; the fourth field is the text "1" or "0",
// copied unchanged into bx_shengzi.
const FixtureLesson v1u3[] = {
    {"秋天", "秋|qiū||0|秋天,秋风|秋天来了。\n"
             "气|qì||0|天气,空气|天气凉了。\n"
             "了|le|liǎo|1|好了,来了|树叶黄了。\n"
             "树|shù||0|大树,树叶|一片片叶子从树上落下来。\n"
             "叶|yè||0|树叶,叶子|树叶黄了。\n"
             "大|dà|dài|1|大小,大人|一群大雁往南飞。"},
    {"小小的船", "月|yuè||1|月亮,月光|弯弯的月儿小小的船。\n"
                 "儿|ér||1|儿子,女儿|弯弯的月儿小小的船。\n"
                 "头|tóu||1|头发,上头|小小的船儿两头尖。\n"
                 "在|zài||1|在家,现在|我在小小的船里坐。\n"
                 "里|lǐ||1|里面,这里|我在小小的船里坐。\n"
                 "看|kàn|kān|0|看见,好看|只看见闪闪的星星蓝蓝的天。"},
};
// A unit's position here, counted from 1, is the unit number the fixture verb passes to
// lessonPrefix, so reordering units changes the record element names.
const FixtureUnit v1[] = {
    {"汉语拼音", LESSONS(v1u1)}, {"识字（一）", LESSONS(v1u2)}, {"课文（一）", LESSONS(v1u3)}};

// Volume 2 (一年级下册).
const FixtureLesson v2u1[] = {
    {"春夏秋冬", "春|chūn||1|春天,春风|春天来了，小草绿了。\n"
                 "风|fēng||1|风雨,大风|风吹来了。\n"
                 "冬|dōng||1|冬天,冬瓜|冬天很冷。\n"
                 "雪|xuě||1|雪花,下雪|下雪了，真美！\n"
                 "花|huā||0|花朵,开花|花园里开满了花。\n"
                 "飞|fēi||1|飞机,飞鸟|小鸟在天上飞。"},
    {"姓氏歌", "姓|xìng||1|姓名,姓氏|你姓什么？\n"
               "什|shén|shí|1|什么|你姓什么？\n"
               "么|me||1|什么,怎么|你叫什么名字？\n"
               "双|shuāng||1|双手,一双|我有一双小手。\n"
               "国|guó||1|中国,国家|我爱中国。\n"
               "王|wáng||1|王子,大王|我姓王。"},
};
const FixtureLesson v2u2[] = {
    {"吃水不忘挖井人", "吃|chī||1|吃饭,好吃|我们一起吃饭。\n"
                       "叫|jiào||1|叫声,大叫|小鸟叫了。\n"
                       "主|zhǔ||1|主人,主意|我是家里的小主人。\n"
                       "江|jiāng||1|长江,江水|长江很长。\n"
                       "住|zhù||1|住在,记住|我住在北京。\n"
                       "没|méi|mò|1|没有|我没有看见他。"},
};
// Two units, each holding the lessons listed above in that order.
const FixtureUnit v2[] = {{"识字1", LESSONS(v2u1)}, {"课文1", LESSONS(v2u2)}};

// Volume 3 (二年级上册).
const FixtureLesson v3u1[] = {
    {"场景歌", "场|chǎng|cháng|1|广场,操场|我们在操场上跑步。\n"
               "景|jǐng||1|景色,风景|这里的风景真美。\n"
               "帆|fān||1|帆船,一帆风顺|海上有一条帆船。\n"
               "队|duì||1|队伍,排队|小朋友排队上车。\n"
               "铜|tóng||1|铜号,铜钱|一把铜号。\n"
               "号|hào|háo|1|号角,号码|少先队员吹起了号角。"},
    {"树之歌", "杨|yáng||1|杨树|杨树高，榕树壮。\n"
               "壮|zhuàng||1|壮大,强壮|他的身体很强壮。\n"
               "桐|tóng||1|梧桐|梧桐树叶像手掌。\n"
               "枫|fēng||1|枫叶,枫树|枫叶秋天红似火。\n"
               "松|sōng||1|松树,松鼠|松柏四季披绿装。\n"
               "柏|bǎi|bó|1|松柏|松柏四季披绿装。"},
};
const FixtureLesson v3u2[] = {
    {"小蝌蚪找妈妈", "两|liǎng||1|两个,两天|小蝌蚪长出了两条后腿。\n"
                     "就|jiù||1|就是,成就|小蝌蚪看见了就迎上去。\n"
                     "哪|nǎ||1|哪里,哪儿|我们的妈妈在哪里？\n"
                     "捕|bǔ||0|捕食,捕捉|青蛙会捕捉害虫。\n"
                     "迎|yíng||1|欢迎,迎接|小蝌蚪迎上去。\n"
                     "阿|ā|ē|1|阿姨|阿姨，您好！"},
};
// Position again sets the unit number used for element names.
const FixtureUnit v3[] = {{"识字（一）", LESSONS(v3u1)}, {"课文（一）", LESSONS(v3u2)}};

// Volumes 4 to 12: one unit with one lesson each.
const FixtureLesson v4l[] = {{"找春天", "冲|chōng|chòng|1|冲出,冲锋|孩子们冲出家门。\n"
                                        "掀|xiān||1|掀开|春姑娘掀起了盖头。\n"
                                        "躲|duǒ||1|躲藏,躲开|春天躲在小草里。"}};
const FixtureLesson v5l[] = {{"大青树下的小学", "晨|chén||1|早晨,清晨|早晨，我们去上学。\n"
                                                "绒|róng||1|绒球,绒毛|帽子上有个绒球。\n"
                                                "球|qiú||1|皮球,足球|我们一起踢足球。"}};
const FixtureLesson v6l[] = {{"古诗三首", "融|róng||1|融化|泥融飞燕子。\n"
                                          "燕|yàn||1|燕子|燕子飞回来了。\n"
                                          "鸳|yuān||1|鸳鸯|沙暖睡鸳鸯。"}};
const FixtureLesson v7l[] = {{"观潮", "潮|cháo||1|潮水,涨潮|钱塘江大潮是天下奇观。\n"
                                      "据|jù||1|据说,根据|据说这里很美。\n"
                                      "堤|dī||1|江堤,堤岸|人们在江堤上等着。"}};
const FixtureLesson v8l[] = {{"古诗词三首", "晓|xiǎo||1|知晓,拂晓|春眠不觉晓。\n"
                                            "晴|qíng||1|晴天,晴朗|今天是晴天。\n"
                                            "蓬|péng||1|蓬松,莲蓬|蓬头稚子学垂纶。"}};
const FixtureLesson v9l[] = {{"白鹭", "鹭|lù||1|白鹭|白鹭是一首精巧的诗。\n"
                                      "嫌|xián||1|嫌弃|白鹤太大而嫌生硬。\n"
                                      "鹤|hè||1|白鹤,仙鹤|白鹤太大而嫌生硬。"}};
const FixtureLesson v10l[] = {{"古诗三首", "昼|zhòu||1|白昼,昼夜|昼出耘田夜绩麻。\n"
                                           "耘|yún||1|耕耘|昼出耘田夜绩麻。\n"
                                           "桑|sāng||1|桑树,桑叶|也傍桑阴学种瓜。"}};
const FixtureLesson v11l[] = {{"草原", "陵|líng||1|丘陵|远处有一片丘陵。\n"
                                       "渲|xuàn||1|渲染|只用绿色渲染。\n"
                                       "勾|gōu|gòu|1|勾勒,勾画|只用绿色渲染，不用墨线勾勒。"}};
const FixtureLesson v12l[] = {{"北京的春节", "醋|cù||1|醋意,酸醋|腊八这天家家都用醋泡蒜。\n"
                                             "蒜|suàn||1|大蒜,蒜瓣|把蒜瓣放进醋里。\n"
                                             "饺|jiǎo||1|饺子|除夕夜家家吃饺子。"}};
// Each later volume has a single unit titled 第一组 holding its single lesson, so every record in
// those volumes gets the prefix for unit 1, lesson 1.
const FixtureUnit v4[] = {{"第一组", LESSONS(v4l)}};
const FixtureUnit v5[] = {{"第一组", LESSONS(v5l)}};
const FixtureUnit v6[] = {{"第一组", LESSONS(v6l)}};
const FixtureUnit v7[] = {{"第一组", LESSONS(v7l)}};
const FixtureUnit v8[] = {{"第一组", LESSONS(v8l)}};
const FixtureUnit v9[] = {{"第一组", LESSONS(v9l)}};
const FixtureUnit v10[] = {{"第一组", LESSONS(v10l)}};
const FixtureUnit v11[] = {{"第一组", LESSONS(v11l)}};
const FixtureUnit v12[] = {{"第一组", LESSONS(v12l)}};

const FixtureVolume volumes[12] = {
    {"一年级上册", LESSONS(v1)},  {"一年级下册", LESSONS(v2)},  {"二年级上册", LESSONS(v3)},
    {"二年级下册", LESSONS(v4)},  {"三年级上册", LESSONS(v5)},  {"三年级下册", LESSONS(v6)},
    {"四年级上册", LESSONS(v7)},  {"四年级下册", LESSONS(v8)},  {"五年级上册", LESSONS(v9)},
    {"五年级下册", LESSONS(v10)}, {"六年级上册", LESSONS(v11)}, {"六年级下册", LESSONS(v12)},
};

} // namespace

// Returns the first element of a static array, valid for the whole run; no count is returned, so
// callers index from 0 to 11.
const FixtureVolume *fixtureVolumes()
{
    return volumes;
}
