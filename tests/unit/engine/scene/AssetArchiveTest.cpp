// The game's files packed the way an APK holds them (an archive whose
// "assets/" entries are stored) and served as streams over the archive's
// memory, the way Android's asset manager serves them. Every kind of asset
// must load from there through the one asset reader, by the relative names
// the Android start uses (an empty asset root).

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "MediaFixture.h"
#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/platform/AssetReader.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PropertyList.h"
#include "tests/unit/support/StoredZip.h"

namespace media_test {
namespace {

using testing_support::StoredZip;

// The generated assets this test packs, one or more of each kind.
const char* const kPacked[] = {
    "img/icons.plist",          "img/icons.png",          "plist/main_effect2.plist",
    "plist/particle_spark.png", "fonts/wqy-microhei.ttc", "sound/btSelect.wav",
    "sound/music_main.mp3",
};

class AssetArchiveTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        StoredZip zip;
        for (const char* name : kPacked) {
            std::string bytes;
            ASSERT_TRUE(AssetReader::read(std::string(TA_ASSET_DIR) + "/" + name, bytes)) << name;
            zip.add(std::string("assets/") + name, bytes);
        }
        apk_ = zip.archive();
        AssetPaths::setRoot("");
        previous_ = AssetStream::setOpener([this](const std::string& path) -> SDL_RWops* {
            opened_.insert(path);
            std::optional<std::string_view> entry = StoredZip::find(apk_, "assets/" + path);
            return entry ? SDL_RWFromConstMem(entry->data(), static_cast<int>(entry->size()))
                         : nullptr;
        });
    }

    void TearDown() override {
        AssetStream::setOpener(previous_);
        AssetPaths::setRoot("assets");
        MediaTest::TearDown();
    }

    std::string apk_;
    std::set<std::string> opened_;
    AssetStream::Opener previous_;
};

TEST_F(AssetArchiveTest, EveryKindOfAssetLoadsFromThePackedArchive) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("img/icons.plist"));
    SpriteFrame* icon = frames.spriteFrameByName("icon_enemy.png");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->texture(), nullptr);
    // The texture came out of the archive whole: it holds the frame.
    EXPECT_GE(icon->texture()->pixelWidth(), icon->rect().maxX());
    EXPECT_GE(icon->texture()->pixelHeight(), icon->rect().maxY());

    Ptr<ParticleSystem> fire(ParticleSystem::create("plist/main_effect2.plist"));
    ASSERT_TRUE(fire);
    EXPECT_NE(fire->texture(), nullptr);

    Ptr<Label> label(Label::create("PLAY 开始", "Arial-BoldMT", 36, {}, TextAlignment::Center,
                                   VerticalTextAlignment::Center));
    ASSERT_TRUE(label);
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_GT(label->texture()->pixelWidth(), 40);

    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlAudio audio([](const std::string& name) { return AssetPaths::resolve(name); });
        EXPECT_TRUE(audio.hasDevice());
        if (audio.hasDevice()) {
            EXPECT_NE(audio.playEffect("sound/btSelect.wav"), Audio::kNoEffect);
            audio.playMusic("sound/music_main.mp3", true);
            EXPECT_TRUE(audio.isMusicPlaying());
            audio.stopMusic();
        }
    }
    unsetenv("SDL_AUDIODRIVER");

    // Each loader asked the reader, by the name inside the archive.
    for (const char* name : {"img/icons.plist", "img/icons.png", "plist/main_effect2.plist",
                             "plist/particle_spark.png", "fonts/wqy-microhei.ttc"}) {
        EXPECT_TRUE(opened_.count(name)) << name;
    }
}

TEST_F(AssetArchiveTest, ANameMissingFromTheArchiveIsNotFound) {
    std::string bytes = "left over";
    EXPECT_FALSE(AssetReader::read("img/missing.plist", bytes));
    EXPECT_TRUE(bytes.empty());
    PropertyList plist;
    EXPECT_FALSE(PropertyList::parseFile("img/missing.plist", plist));
    EXPECT_EQ(TextureCache::instance().addImage("img/missing.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("img/missing.plist"));
}

TEST_F(AssetArchiveTest, AHeaderReadStopsAtItsLimit) {
    std::string header;
    ASSERT_TRUE(AssetReader::readPrefix("img/icons.png", 8, header));
    EXPECT_EQ(header, std::string("\x89PNG\r\n\x1a\n", 8));
    std::string whole;
    ASSERT_TRUE(AssetReader::read("img/icons.png", whole));
    EXPECT_EQ(whole.size(), StoredZip::find(apk_, "assets/img/icons.png")->size());
}

// Straight from the disk, as on the desktop: a folder opens as a stream on
// Linux but is no file, and a missing name is no file either.
TEST(AssetReader, AFolderOrAMissingFileReadsAsNothing) {
    for (const std::string& path :
         {std::string(TA_ASSET_DIR) + "/img", std::string(TA_ASSET_DIR) + "/img/missing.png"}) {
        SCOPED_TRACE(path);
        std::string bytes = "left over";
        EXPECT_FALSE(AssetReader::read(path, bytes));
        EXPECT_TRUE(bytes.empty());
    }
    std::string bytes;
    EXPECT_TRUE(AssetReader::read(std::string(TA_ASSET_DIR) + "/img/icons.plist", bytes));
    EXPECT_NE(bytes.find("icon_enemy.png"), std::string::npos);
}

}  // namespace
}  // namespace media_test
