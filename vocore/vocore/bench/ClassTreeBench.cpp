// The class-tree lookups that the group walks and the editor's overlay make
// for every item they meet: IsSubclass of a mixed tree against the classes
// the overlay asks for, descriptors by class id (registered and unknown ids),
// and a group walk of a character. The master holds the engine's classes and
// 64 plug-in classes, two of them sharing an id.
#include <benchmark/benchmark.h>

#include <vector>

#include "vocore/item/VoIBranch.h"
#include "vocore/scene/VoICharacter.h"
#include "vocore/testing/IdClassDesc.h"
#include "vocore/vocore/VoMaster.h"

namespace {

struct Scene {
  VoMaster master;
  std::vector<VoTest::IdClassDesc> plugins;
  VoICharacter* character = nullptr;
  std::vector<VoIItem*> items;
  Scene() {
    master.Initialize(nullptr);
    for (unsigned long i = 0; i < 64; ++i) plugins.emplace_back(i == 63 ? 1062 : 1000 + i, i % 2 ? 34 : 36);
    for (VoTest::IdClassDesc& desc : plugins) master.RegistClassDesc(&desc);
    character = static_cast<VoICharacter*>(master.CreateItem("Character", nullptr));
    VoIBranch* parent = static_cast<VoIBranch*>(master.CreateItem("Skelton", character));
    const char* kinds[] = {"Bone", "Locate", "Coordinate", "Polygon", "Material", "Note"};
    for (int i = 0; i < 300; ++i) {
      VoIItem* item = master.CreateItem(kinds[i % 6], parent);
      items.push_back(item);
      if (i % 6 == 0) parent = static_cast<VoIBranch*>(item);
    }
  }
  ~Scene() {
    master.ReleaseItem(character);
    master.Uninitialize();
  }
};

void BM_IsSubclass(benchmark::State& state) {
  Scene scene;
  const unsigned long asked[] = {17, 18, 19, 33, 35, 36, 65, 67};
  for (auto _ : state) {
    int hits = 0;
    for (VoIItem* item : scene.items)
      for (unsigned long id : asked) hits += scene.master.IsSubclass(item, id);
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * scene.items.size() * 8);
}
BENCHMARK(BM_IsSubclass);

void BM_DescriptorById(benchmark::State& state) {
  Scene scene;
  std::vector<unsigned long> ids;
  for (unsigned long id = 0; id < 1100; id += 7) ids.push_back(id);
  for (auto _ : state) {
    int found = 0;
    for (unsigned long id : ids) found += scene.master.GetClassDescItem(id) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * ids.size());
}
BENCHMARK(BM_DescriptorById);

void BM_GroupWalk(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    VoIBranch::ItemList list;
    scene.character->GetGroupList(list, 17);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_GroupWalk);

}  // namespace
