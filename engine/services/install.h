#pragma once
// Puts the real services into a tree, configured from the settings.

namespace engine {

class SceneTree;
class Settings;

// Provides Settings (a copy), SystemClock, Random (seeded from the system), CurlTransport as the
// HttpTransport (CA file from the settings), Storage (the data folder from the settings or the
// default one), SystemCredentials as Credentials, Translation (the table of the assets folder,
// locale "en"), Audio over SilentAudio (the window swaps in its backend), SystemOs as Os (quit
// ends the tree) and DesktopAds as Ads.
void install_default_services(SceneTree& tree, const Settings& settings);

}  // namespace engine
