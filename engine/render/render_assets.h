#pragma once
// The files drawing needs: the assets folder and its placeholder table.

#include <filesystem>

#include "engine/render/asset_folder.h"
#include "engine/render/placeholder_table.h"

namespace engine {

struct RenderAssets {
  explicit RenderAssets(const std::filesystem::path& root)
      : folder(root), placeholders(PlaceholderTable::load((root / "placeholders.json").string())) {}

  AssetFolder folder;
  PlaceholderTable placeholders;
  // Each stand-in for a missing picture carries its file name, for authors placing art; players see
  // the stand-ins alone.
  bool placeholder_names = false;
};

}  // namespace engine
