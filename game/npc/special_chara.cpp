// Five odd characters hidden about the world for the player to find.
#include "game/characters/data.h"
#include "game/npc/animal_manager.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"

namespace AnimalManager {

namespace {

// One row per character. A row with firstHitLabel also gets its bones enlarged, and rows without
// one leave bones and boneScale unused. The text columns come in pairs, one of which is picked by
// Com::_isEn.
struct Special {
  const char* name;
  const char* animalKind;  // null: Vaz in school wear
  engine::Vec3 pos;
  int hp;
  float scale;
  const char *jp, *en, *lineJp, *lineEn;
  const char* firstHitLabel;  // null: none
  const char* bones[2];       // grown bones under the model
  float boneScale;
};

constexpr const char* kRabbit = "BigRabbit";  // counted at every touch of the player
constexpr const char* kHead = "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/Neck/Head";
const Special kSpecials[] = {
    {"Jumbo_turtle",
     "box_turtle",
     {-113.38f, 1.98f, 15.82f},
     30,
     10,
     "ジャンボカメ",
     "JumboTurtle",
     "私はすべてを知るカメ…",
     "我知道一切 ...",
     nullptr,
     {nullptr, nullptr},
     1},
    {"BigRabbit",
     "rabbit",
     {-211.77f, -1.18f, 27.1f},
     30,
     5,
     "デカいウサギ",
     "BigRabbit",
     "ニンジン食べ過ぎて、でっかくなっちゃった…！",
     "我吃了太多的胡萝卜，长得很大 ...!",
     nullptr,
     {nullptr, nullptr},
     1},
    {"HugeFaceVaz",
     nullptr,
     {-74.85215f, -4.21855f, -136.3693f},
     5,
     -1,
     "顔デカヴァズちゃん",
     "HugeFaceVaz",
     "顔でっかくなっちゃった…！",
     "我的脸变大了 ...!",
     "findBigFaceVaz",
     {kHead, nullptr},
     5},
    {"LongPonyTailVaz",
     nullptr,
     {-163.1f, 34.59f, -562},
     5,
     -1,
     "ポニテ長ヴァズちゃん",
     "LongPonyTailVaz",
     "ポニテ長くなっちゃった…！",
     "我的马尾辫变长了 ...!",
     "findLongPonyTailVaz",
     {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/Neck/Head/Head_null/BackHair1", nullptr},
     5},
    {"HugeArmsVaz",
     nullptr,
     {-149.5625f, -1.289312f, 16.51548f},
     5,
     -1,
     "腕デカヴァズちゃん",
     "HugeArmsVaz",
     "腕デカくなっちゃった…！",
     "我的胳膊变大了 ...!",
     "findBigArmsVaz",
     {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm",
      "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/RightShoulder/RightArm"},
     2},
};

}  // namespace

// Creates no character itself: each row becomes a record appended to the roster's waiting list.
// Names and lines are fixed in the language current at this call. The list is not searched for
// earlier entries, so a second call would append all five again.
void InitAddedNewChara() {
  for (const Special& s : kSpecials) {
    bool animal = s.animalKind != nullptr;
    std::string prefab = animal ? s.animalKind : Data::_VazPrefabP + "f02_schoolwear_000_l";
    CharaPopData d({}, s.name, prefab, Com::_isEn ? s.en : s.jp, s.pos, Com::_isEn ? s.lineEn : s.lineJp,
                   animal, "", -1, s.hp, engine::Color(0, 0, 0, 0), false, s.scale);
    d._isFreezUntilTouch = true;
    if (s.firstHitLabel) {
      std::string label = s.firstHitLabel;
      d._OnFirstHit = [label] { Quest::SaveQuestData(label, 0); };
      // The hook can run long after this loop has ended, so it keeps a pointer into kSpecials,
      // which lives as long as the program.
      const Special* sp = &s;
      d._OnFirstInit = [sp](engine::Ref<NPC> npc) {
        if (!npc || !npc->_m) return;
        for (const char* bone : sp->bones) {
          if (!bone) continue;
          // The scale is set, not multiplied, so running the hook again leaves the same size.
          // HugeArmsVaz fills both slots and gets each arm at 2; the other two fill one slot at 5.
          if (auto b = npc->_m->Find(bone)) b->set_local_scale(engine::Vec3(sp->boneScale));
        }
      };
    }
    // Compares the text, since the row's name and kRabbit are separate pointers. The rabbit has no
    // firstHitLabel, so its quest count comes from this touch check instead.
    if (std::string_view(s.name) == kRabbit)
      Player::AddHitCheck(kRabbit, [] { Quest::SaveQuestData("findBigRabbit", 0); });
    GameManager::CharaPopDataList().push_back(std::move(d));
  }
}

}  // namespace AnimalManager
