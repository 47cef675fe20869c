#include "game/shell/scroll_list.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/tween/timer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "game/home/edit_manager.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/templates.h"

namespace Scroll {
namespace {

constexpr float kContentWidth = 6.8f;  // relative to the template's stretched content anchors
constexpr float kRoomBelow = 100;
constexpr engine::Vec2 kQuestListSize{410, 340}, kListSize{370, 340};
// The lists stand right of the avatar; their right edge keeps a margin inside the 800-unit canvas
// (at 220 the shop's edge and its rounded corners fell 5 units past a 16:9 window).
constexpr float kOffsetX = 200, kOffsetY = 60;

// The quest list has 410 rows, and building them all in the frame that opens it stalled that frame.
// The first items (more than a screen of any list shows) come at once; the rest follow, a batch a
// frame, long before a finger can scroll to them.
constexpr int kItemsAtOnce = 24;
constexpr int kItemsPerFrame = 40;

using ItemMaker = std::function<void(int, engine::Ref<engine::Object>)>;

void DestroyNowIfAlive(const engine::Ref<engine::Object>& m) {
  if (m) engine::DestroyNow(m);
}

// Makes items from..len-1, a batch now and the rest later; a list destroyed meanwhile gets no more.
void BuildItems(engine::Ref<engine::Object> list, engine::Ref<engine::Object> content,
                std::shared_ptr<const ItemMaker> make, int from, int len) {
  if (!list) return;
  int to = std::min(len, from + (from == 0 ? kItemsAtOnce : kItemsPerFrame));
  for (int i = from; i < to; ++i) (*make)(i, content);
  if (to < len)
    engine::After(list, 0, [list, content, make, to, len] { BuildItems(list, content, make, to, len); });
}

}  // namespace

float ContentHeight(int len, int gridCount, float interval, int extendH0) {
  return float(len / gridCount) * interval + kRoomBelow + float(extendH0);
}

engine::Ref<engine::Object> Add(std::string_view name, int len,
                                std::function<void(int, engine::Ref<engine::Object>)> tInitItem,
                                float interval, float /*y0*/, std::string_view type0, int extendH0,
                                int gridCount, int baseY, int baseX) {
  DestroyNowIfAlive(_prebScroll);
  DestroyAll();
  if (!Main::_isGame) {
    Com::Show(EditManager::_Edit);
    Com::Hide(EditManager::_Btns);
    EditManager::UpdateEditHeaderTxt(true);
  }
  engine::Ref<engine::Object> parent =
      Main::_isGame ? engine::Find("GameRoot/UI/ScrollCanvas") : EditManager::_Edit;
  engine::Ref<engine::Object> list = Com::AddChild("Prefab/Scroll", parent, name);
  if (!list) return {};
  if (parent)
    if (auto canvas = parent->GetInParent<engine::ui::Canvas>()) canvas->match = Com::_matchWidthOrHeight;
  if (engine::Ref<engine::Object> content = list->Find("Viewport/Content"))
    if (auto rect = content->Get<engine::ui::RectTransform>())
      rect->size_delta = {kContentWidth, ContentHeight(len, gridCount, interval, extendH0)};
  bool isQuest = type0 == "GameQuest" || type0 == "EditQuest";
  if (auto rect = list->Get<engine::ui::RectTransform>())
    rect->size_delta = isQuest ? kQuestListSize : kListSize;
  engine::Ref<engine::Object> content = list->Find("Viewport/Content");
  if (tInitItem) BuildItems(list, content, std::make_shared<const ItemMaker>(std::move(tInitItem)), 0, len);
  _prebScroll = list;
  list->set_local_position({float(baseX) + kOffsetX, float(baseY) + kOffsetY, 0});
  return list;
}

void DestroyAll() {
  for (const engine::Ref<engine::Object>& m :
       {_prebScroll, EditManager::_ScrollHair, EditManager::_ScrollCloth, EditManager::_ScrollCharactor,
        EditManager::_ScrollZukan})
    DestroyNowIfAlive(m);
  if (!Main::_isGame) EditManager::UpdateEditHeaderTxt(false);
}

}  // namespace Scroll
