/*
 * Checks how skeleton descriptions in JSON become SkeletonData, and how bad ones are refused. Good
 * input comes from the sample on disk or from text held in the tests, and is then inspected
 * through the resulting data: atlas regions, attachment corners, animations and draw order keys.
 * Bad input must come back as a failed result with an error text, not as an exception. Where an
 * outcome only shows on a posed figure, a Skeleton is built on the parsed data and asked what its
 * slots show.
 */
#include "SkeletonFixtures.h"

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace eng;

namespace {

// Width and height from a PNG file's header, {0, 0} when unreadable.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The first 24 bytes of a PNG are the 8 byte signature, the length and type of the header
    // chunk, then width and height. Unsigned bytes matter here, because a signed byte of 128 or
    // more would spread its sign over the higher bits when shifted.
    unsigned char h[24] = {};
    if (!in.read((char*)h, sizeof h)) return {0, 0};
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256. Putting
    // them together by hand keeps the result independent of the machine's own byte order.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

} // namespace

TEST(SkeletonJson, LoadsTheShippedSampleWithItsAtlasPicture) {
    const std::string dir = skeltest::SourceDir() + "/content/skeletons";
    auto r = SkeletonJson::LoadFile(dir + "/sprout.json");
    // Stops the test here on failure, since the next line dereferences the result.
    ASSERT_TRUE(r.Ok()) << r.Error();
    const SkeletonData& d = **r;

    EXPECT_EQ(d.name, "sprout");
    // The sizes are asserted rather than expected, because the lines after them index into the
    // list.
    ASSERT_EQ(d.animations.size(), 2u);
    EXPECT_EQ(d.animations[0].name, "idle");  // file order, not alphabetical
    EXPECT_EQ(d.animations[1].name, "wave");
    EXPECT_FLOAT_EQ(d.animations[0].duration, 1.2f);
    EXPECT_FLOAT_EQ(d.animations[1].duration, 1.0f);
    ASSERT_EQ(d.skins.size(), 3u);
    EXPECT_EQ(d.skins[1].name, "day");
    EXPECT_EQ(d.skins[2].name, "night");
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_EQ(d.events[0].name, "wave_peak");
    EXPECT_EQ(d.events[0].stringValue, "hello");

    // The picture the script drew has the size the description promises.
    ASSERT_EQ(d.atlas.Pages().size(), 1u);
    const AtlasPage& page = d.atlas.Pages()[0];
    EXPECT_EQ(page.path, dir + "/sprout.png");
    // Compares the picture on disk with the declared page size. A mismatch would shift the texture
    // coordinates, which are worked out from the declared size. An unreadable picture gives {0, 0}
    // and fails here too.
    EXPECT_EQ(PngSize(page.path), std::make_pair(page.width, page.height));

    // Every attachment of every skin shows with its skin.
    Skeleton sk(*r);
    EXPECT_TRUE(sk.SetSkin("night"));
    // A new Skeleton starts with the set-up attachment names, so this looks up each slot's name in
    // "night" first and in the default skin after that. A null means neither holds it.
    for (const Slot& slot : sk.Slots()) EXPECT_NE(sk.GetAttachment(slot.index), nullptr) << d.slots[slot.index].name;
}

TEST(SkeletonJson, RegionsMapToSubRectanglesOfTheirPage) {
    auto data = skeltest::LoadArm();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->atlas.Pages()[0].path, "skel/arm.png");

    // Pixel rows count from the top, v from the bottom: "a" is the top-left quarter.
    const AtlasRegion* a = data->atlas.FindRegion("a");
    const AtlasRegion* c = data->atlas.FindRegion("c");
    ASSERT_TRUE(a && c);
    // Region "a" is 4 of 8 pixels wide, so u runs from 0 to 4 / 8 = 0.5. It covers rows 0 and 1 of
    // 4, so v runs from 1 - 2 / 4 = 0.5 up to 1.
    EXPECT_FLOAT_EQ(a->u0, 0.0f);
    EXPECT_FLOAT_EQ(a->u1, 0.5f);
    EXPECT_FLOAT_EQ(a->v0, 0.5f);
    EXPECT_FLOAT_EQ(a->v1, 1.0f);
    // Region "c" starts at row 2, directly below "a", so its upper edge is 1 - 2 / 4 = 0.5 and its
    // lower edge is 0.
    EXPECT_FLOAT_EQ(c->v0, 0.0f);
    EXPECT_FLOAT_EQ(c->v1, 0.5f);

    // Attachment corners: bottom-left, top-left, top-right, bottom-right, in bone space.
    const RegionAttachment& att = data->attachments[data->skins[0].attachments[data->FindAttachmentKey(0, "a")]];
    // The attachment is centred at x 5 and is 10 by 2, so it reaches from the bone's origin to its
    // tip and one unit to either side.
    const Vector2 corners[4] = {{0, -1}, {0, 1}, {10, 1}, {10, -1}};
    // Listed in the same corner order as the positions. If the two orders differed, the picture
    // would show turned or mirrored on its quad.
    const Vector2 uvs[4] = {{0, 0.5f}, {0, 1}, {0.5f, 1}, {0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(att.corners[i].x, corners[i].x, 1e-5f) << i;
        EXPECT_NEAR(att.corners[i].y, corners[i].y, 1e-5f) << i;
        EXPECT_EQ(att.uvs[i], uvs[i]) << i;
    }
}

TEST(SkeletonJson, AttachmentRotationAndScaleTurnTheQuadInBoneSpace) {
    auto r = SkeletonJson::Parse(R"({
      // comments are allowed, as in scene files
      "atlas": { "pages": [ { "image": "p.png", "width": 4, "height": 4, "regions": { "q": { "width": 4, "height": 2 } } } ] },
      "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root", "attachment": "q" } ],
      "skins": { "default": { "s": { "q": { "x": 1, "y": 2, "rotation": 90, "scaleX": 2 } } } } })");
    ASSERT_TRUE(r.Ok()) << r.Error();
    const RegionAttachment& att = (*r)->attachments[0];
    EXPECT_FLOAT_EQ(att.width, 4);  // from the region
    // Half size (4, 1) after scale, turned 90 degrees: x spans 1 -/+ 1, y spans 2 -/+ 4.
    EXPECT_NEAR(att.corners[0].x, 2, 1e-5f);
    // Corner 0 starts at (-4, -1) after scaling. A quarter turn counter-clockwise makes it (1,
    // -4), and the offset (1, 2) moves it to (2, -2). Turning before scaling, or adding the offset
    // before turning, would give another point.
    EXPECT_NEAR(att.corners[0].y, -2, 1e-5f);
    EXPECT_NEAR(att.corners[2].x, 0, 1e-5f);
    EXPECT_NEAR(att.corners[2].y, 6, 1e-5f);
}

TEST(SkeletonJson, BrokenFilesSayWhatAndWhere) {
    // Ends with a comma because it is pasted right after an opening brace, ahead of the other
    // members of a case.
    const std::string atlas =
        R"("atlas": { "pages": [ { "image": "p.png", "width": 4, "height": 4, "regions": { "q": { "width": 2, "height": 2 } } } ] },)";
    // One broken description and the fragments that must all appear in its error. Matching
    // fragments leaves the rest of the wording free to change.
    struct Case {
        std::string json;
        std::vector<std::string> says;
    };
    // The cases separate faults that look alike. 1e309 is beyond a double and fails in the JSON
    // parser, while 1e300 fits a double but not a float, so it gets as far as the bone check,
    // which can name the bone and field. The width 4294967300 is 2^32 + 4 and would pass as 4 if
    // cut to 32 bits before the range check. Region "q" at x 3 with width 2 would end at 5 on a
    // page 4 wide.
    const Case cases[] = {
        {"{ \"bones\": [ ", {"t.json", "not valid JSON"}},
        // the parser's range error used to escape to std::terminate
        {R"({"x": 1e309})", {"not valid JSON", "out_of_range"}},
        {R"({ "bones": [ { "name": "r", "x": -1e309 } ] })", {"not valid JSON"}},
        {R"({ "bones": [ { "name": "r", "x": 1e300 } ] })", {"bones[0] 'r'", "'x' is out of range"}},
        {"[]", {"must be an object"}},
        {R"({ "format": 2, "bones": [ { "name": "r" } ] })", {"format 2 is not supported"}},
        {R"({ "bones": [] })", {"at least one bone"}},
        {R"({ "bones": [ { "name": "r" }, { "name": "a", "parent": "b" }, { "name": "b", "parent": "r" } ] })",
         {"bones[1] 'a'", "parent 'b' must be defined before"}},
        {R"({ "bones": [ { "name": "r" }, { "name": "r", "parent": "r" } ] })", {"bones[1] 'r'", "defined before"}},
        {R"({ "bones": [ { "name": "r", "x": "3" } ] })", {"'x' must be a number"}},
        {R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "arm" } ] })", {"slots[0] 's'", "bone 'arm' is not defined"}},
        {R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r", "color": "red" } ] })", {"must be a colour"}},
        {R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r", "blend": "screen" } ] })", {"'blend' must be"}},
        {R"({ "atlas": { "pages": [ { "image": "../p.png", "width": 4, "height": 4 } ] }, "bones": [ { "name": "r" } ] })",
         {"atlas.pages[0]", "inside the skeleton's folder"}},
        {R"({ "atlas": { "pages": [ { "image": "p.png", "width": 4, "height": 4, "regions": { "q": { "x": 3, "width": 2, "height": 2 } } } ] }, "bones": [ { "name": "r" } ] })",
         {"region 'q' lies outside its 4x4 page 'p.png'"}},
        {R"({ "atlas": { "pages": [ { "image": "p.png" } ] }, "bones": [ { "name": "r" } ] })", {"positive width and height"}},
        {R"({ "atlas": { "pages": [ { "image": "p.png", "width": 4294967300, "height": 4 } ] }, "bones": [ { "name": "r" } ] })",
         {"'width' is out of range"}},
        {"{" + atlas + R"( "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r" } ],
            "skins": { "default": { "s": { "w": { "region": "zz" } } } } })",
         {"skins 'default' slot 's' attachment 'w'", "region 'zz' is not in the atlas"}},
        {"{" + atlas + R"( "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r" } ],
            "skins": { "default": { "s": { "q": { "type": "mesh" } } } } })",
         {"attachment type 'mesh' is not supported"}},
        {R"({ "bones": [ { "name": "r" } ], "skins": { "blue": { "nope": {} } } })", {"skins 'blue' slot 'nope'", "no such slot"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "bones": { "r": { "rotate": [ { "time": 1 }, { "time": 0.5 } ] } } } } })",
         {"animations.a.bones.r.rotate[1]", "keys must be in time order"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "bones": { "r": { "rotate": [ { "time": -1 } ] } } } } })",
         {"must not be negative"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "bones": { "r": { "spin": [] } } } } })", {"unknown timeline 'spin'"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "bones": { "x": { "rotate": [] } } } } })", {"animations.a.bones.x", "no such bone"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "bones": { "r": { "rotate": [ { "curve": "smooth" } ] } } } } })",
         {"'curve' must be"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "bones": { "r": { "rotate": [ { "curve": [2, 0, 1, 1] } ] } } } } })",
         {"control x values must lie in 0..1"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "events": [ { "time": 0.1, "name": "boom" } ] } } })",
         {"animations.a.events[0]", "event 'boom' is not defined"}},
        {R"({ "bones": [ { "name": "r" } ], "animations": { "a": { "duration": 0.5, "bones": { "r": { "rotate": [ { "time": 1 } ] } } } } })",
         {"'duration' is shorter than its last key"}},
        {R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r" } ], "animations": { "a": { "drawOrder": [ { "order": ["s", "s"] } ] } } })",
         {"lists a slot twice"}},
    };
    for (const Case& c : cases) {
        // The last argument is only a label for messages; no file of that name is read. The folder
        // is empty because no picture is looked for.
        auto r = SkeletonJson::Parse(c.json, "", "t.json");
        ASSERT_FALSE(r.Ok()) << c.json;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(r.Error().rfind("t.json: ", 0), 0u) << r.Error();
        for (const std::string& s : c.says) EXPECT_NE(r.Error().find(s), std::string::npos) << r.Error();
    }
}

TEST(SkeletonJson, MissingFileAndNamelessAttachmentAreReported) {
    auto missing = SkeletonJson::LoadFile("/nonexistent/skeleton.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("cannot be opened"), std::string::npos);

    // An attachment no skin holds still loads (the slot shows nothing) but warns.
    std::vector<std::string> warnings;
    // The listener holds a reference to the local list, so it must be removed before the test
    // ends.
    int id = Log::AddListener([&](const LogMessage& m) {
        if (m.type == LogType::Warning) warnings.push_back(m.text);
    });
    auto r = SkeletonJson::Parse(R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r", "attachment": "ghost" } ] })",
                                 "", "w.json");
    // Removed before the first assertion, because a failing ASSERT leaves the function at once and
    // would leave the listener behind with a dead reference.
    Log::RemoveListener(id);
    ASSERT_TRUE(r.Ok()) << r.Error();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'ghost' is in no skin"), std::string::npos) << warnings[0];
    Skeleton sk(*r);
    // The missing picture and the kept name are separate: the slot still remembers "ghost", but
    // the lookup finds nothing to draw.
    EXPECT_EQ(sk.GetAttachment(0), nullptr);
    EXPECT_EQ(sk.AttachmentName(0), "ghost");
}

TEST(SkeletonJson, DrawOrderKeysReorderTheListedSlotsInTheirOwnPlaces) {
    auto r = SkeletonJson::Parse(R"({ "bones": [ { "name": "r" } ],
      "slots": [ { "name": "a", "bone": "r" }, { "name": "b", "bone": "r" }, { "name": "c", "bone": "r" }, { "name": "d", "bone": "r" } ],
      "animations": { "x": { "drawOrder": [ { "time": 0, "order": ["d", "b"] }, { "time": 1 } ] } } })");
    ASSERT_TRUE(r.Ok()) << r.Error();
    const DrawOrderTimeline& t = (*r)->animations[0].drawOrder;
    ASSERT_EQ(t.orders.size(), 2u);
    // The listed slots hold places 1 and 3 in the set-up order. Those places are filled in the
    // order of the list, so d (3) goes to place 1 and b (1) to place 3.
    EXPECT_EQ(t.orders[0], (std::vector<int>{0, 3, 2, 1}));  // b and d trade places, a and c stay
    // A key without "order" is stored as an empty list instead of a copy of the set-up order, so
    // code that reads orders must treat empty as a case of its own.
    EXPECT_TRUE(t.orders[1].empty());                        // back to the set-up order
}
