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
};

}  // namespace engine
