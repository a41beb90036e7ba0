#include "vocore/item/VoDescent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ferrox/ferrox/Ferrox.h"
#include "vocore/item/VoIBranch.h"
#include "vocore/item/VoItemServices.h"

namespace {
int depths[static_cast<int>(Vo::Walk::Count)] = {};

// Counts the item's ancestors, no further than MaxDepth + 1, and moves `item`
// to the last one reached: its root when the count stayed within the limit.
int Climb(const VoIItem*& item) {
  int depth = 0;
  for (const VoIItem* p = item->parent.GetRaw(); p && depth <= VoIBranch::MaxDepth; p = p->parent.GetRaw()) {
    ++depth;
    item = p;
  }
  return depth;
}
}  // namespace

int Vo::Depth(const VoIItem* item) { return item ? Climb(item) : 0; }

int Vo::RoomBelow(const VoIItem* item) {
  VoItemServices* master = VoItemServices::This();
  int depth = 0;
  // A staged root counts on from its target, which may itself lie under the
  // scratch branch of an outer import. The hops are bounded: a target placed
  // under its own scratch branch would lead round for ever.
  for (int hop = 0; item && depth <= VoIBranch::MaxDepth && hop <= VoIBranch::MaxDepth; ++hop) {
    depth += Climb(item);
    item = master ? master->StagedTarget(item) : nullptr;
  }
  return VoIBranch::MaxDepth - std::min(depth, VoIBranch::MaxDepth + 1);
}

bool Vo::HasRoom(const VoIItem* item, int levels, const char* made) {
  if (RoomBelow(item) >= levels) return true;
  Frx::theFerrox.Log("　　\"%s\" の下は階層が深すぎるため%sを作れません。\n", item ? item->GetName() : "",
                     made ? made : "");
  return false;
}

bool Vo::FitsIn(VoIItem* item, int room) {
  if (!item) return true;
  const int height = room - 1;  // levels allowed below the item
  if (height < 0) return false;
  VoIBranch* top = item->IsBranch();
  if (!top || height == 0) return !top || !top->GetFirstChild();
  // Branches whose children would lie at most `height` levels below the item.
  std::vector<std::pair<VoIBranch*, int>> pending{{top, 1}};
  while (!pending.empty()) {
    auto [branch, level] = pending.back();
    pending.pop_back();
    for (VoIItem* c = branch->GetFirstChild(); c; c = branch->GetNextChild(c)) {
      VoIBranch* b = c->IsBranch();
      if (!b || !b->GetFirstChild()) continue;
      if (level == height) return false;
      pending.emplace_back(b, level + 1);
    }
  }
  return true;
}

Vo::Descent::Descent(Walk walk) : depth_(depths[static_cast<int>(walk)]) {
  ++depth_;
  within_ = depth_ <= VoIBranch::MaxDepth;
}

Vo::Descent::~Descent() { --depth_; }
