#include "engine/services/ads.h"

#include <utility>

#include "engine/scene/scene_tree.h"

namespace engine {

Ads::Ads() : self_(std::make_shared<Ads*>(this)) {}

void Ads::attach(SceneTree& tree) {
  std::weak_ptr<Ads*> self = self_;
  tree.process_frame.connect([self, &tree] {
    const std::shared_ptr<Ads*> ads = self.lock();
    if (!ads) return;
    (*ads)->deliver_queued();
    (*ads)->on_frame(tree);
  });
}

void Ads::post(AdNotice notice) { queue_.push_back(std::move(notice)); }

void Ads::deliver_queued() {
  std::vector<AdNotice> due;
  due.swap(queue_);
  // Handlers may post again (a closed video asks for the next one): those wait for the next pass.
  for (AdNotice& queued : due) notice.emit(std::move(queued));
}

}  // namespace engine
