/*
 * Checks that asset paths resolve only to files inside the assets folder, and that picture sizes
 * are read from PNG headers with a fallback to the placeholder table. The fixture writes a small
 * folder tree to disk for each test, holding one header-only PNG and one file that isn't a
 * picture. The base-name test works on strings alone.
 */
#include "engine/render/asset_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/headless_renderer.h"
#include "engine/services/test_services.h"

namespace engine {
namespace {

class AssetFolderTest : public ::testing::Test {
 protected:
  // The assets folder and an "outside" folder beside it, both inside a folder of this test's own.
  void SetUp() override {
    root_ = scratch_.path() / "assets";
    std::filesystem::create_directories(root_ / "art" / "creeps");
    std::filesystem::create_directories(scratch_.path() / "outside");
    write(root_ / "art" / "creeps" / "goblin.png", png_header(40, 30));
    write(root_ / "art" / "broken.png", "not a picture");
  }

  static std::string png_header(std::uint32_t w, std::uint32_t h) {
    // The length is passed because the literal contains zero bytes, and a plain C string would end
    // at the first one.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // PNG stores sizes with the high byte first: 40 becomes 00 00 00 28 in hex.
    for (std::uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    // Five more bytes complete the 13-byte IHDR data. No checksum or pixels follow, so size
    // reading must need only the header.
    return bytes + std::string(5, '\0');
  }
  static void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  TempFolder scratch_;
  std::filesystem::path root_;
};

TEST_F(AssetFolderTest, FindsFilesInsideTheFolderOnly) {
  AssetFolder folder(root_);
  EXPECT_TRUE(folder.find("art/creeps/goblin.png"));
  EXPECT_TRUE(folder.find("res://art/creeps/goblin.png"));
  // "art/creeps" and the outside folder exist on disk, so a bare existence check would accept
  // them.
  const char* refused[] = {"art/creeps/missing.png", "art/creeps", "../outside", "art/../../outside",
                           "/etc/passwd", ""};
  for (const char* path : refused) EXPECT_FALSE(folder.find(path)) << path;
}

TEST_F(AssetFolderTest, ReadsPngSizesAndRefusesOtherFiles) {
  EXPECT_EQ(png_size(root_ / "art" / "creeps" / "goblin.png"), (Vector2{40, 30}));
  EXPECT_FALSE(png_size(root_ / "art" / "broken.png"));
  EXPECT_FALSE(png_size(root_ / "none.png"));
}

TEST_F(AssetFolderTest, HeadlessPictureSizesComeFromThePngHeaderElseThePlaceholder) {
  LogCapture quiet;  // this folder has no placeholder table
  RenderAssets assets(root_);
  HeadlessRenderer renderer(assets);
  for (int ask = 0; ask < 2; ++ask) {  // the remembered answer is the same
    EXPECT_EQ(renderer.picture_size("art/creeps/goblin.png"), (Vector2{40, 30}));
    // An unreadable header and an absent file both end in the same fallback.
    EXPECT_EQ(renderer.picture_size("art/broken.png"), assets.placeholders.size_for("art/broken.png"));
    EXPECT_EQ(renderer.picture_size("art/missing.png"), assets.placeholders.size_for("art/missing.png"));
  }
}

TEST(AssetNames, BaseNameDropsFolderAndExtension) {
  EXPECT_EQ(base_name("creeps/Goblin_idle.png"), "Goblin_idle");
  // A leading dot starts the name, not an extension, so the whole name stays.
  EXPECT_EQ(base_name("res://a/b/.hidden"), ".hidden");
  EXPECT_EQ(base_name("plain"), "plain");
}

}  // namespace
}  // namespace engine
