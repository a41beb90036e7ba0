// VoDescTable: the master's registered descriptors, one list per kind in
// registration order, with the item descriptors indexed by class id and the
// class-tree answers kept for the walks that ask the same pairs over and over.
//
// The lists only grow. Add is the one way in: it appends, updates the index
// and forgets every kept answer in the same step. Clear is the one way out:
// it empties the four lists, the index and the answers together. So no lookup
// sees an index or an answer out of step with the lists.
//
// Descriptors are not owned: they are static objects of the libraries that
// define them, and the table must be cleared before a library is freed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "vocore/vocore/VoClassDescItem.h"

class VoClassDescCommand;
class VoClassDescExport;
class VoClassDescImport;

class VoDescTable {
 public:
  // The list a descriptor goes to: the first kind it answers to, in this order.
  enum class Kind { None, Item, Export, Import, Command };

  VoDescTable() = default;
  VoDescTable(const VoDescTable&) = delete;
  VoDescTable& operator=(const VoDescTable&) = delete;

  // Files `desc` by its kind; None (nothing filed) for null or no kind.
  Kind Add(VoClassDesc* desc);
  void Clear();
  bool Empty() const;

  const std::list<VoClassDescItem*>& Items() const { return items; }
  const std::list<VoClassDescCommand*>& Commands() const { return commands; }
  const std::list<VoClassDescImport*>& Imports() const { return imports; }
  const std::list<VoClassDescExport*>& Exports() const { return exports; }

  // The item descriptors of one class id: the first registered and how many
  // share the id (plug-ins of different makers may).
  struct Entry {
    VoClassDescItem* first = nullptr;
    int count = 0;
  };
  // The entry of `classId`; null when no item descriptor has it. Valid until
  // Clear.
  const Entry* Find(unsigned long classId);

  // Whether `desc`'s class is `classId` or below it; every class is below
  // Item (1). The parents are the first descriptors of their ids. Answers are
  // kept by (desc, classId).
  int IsSubclass(VoClassDescItem* desc, unsigned long classId);
  // The same from a class id, through its first descriptor; not kept. A
  // chain that runs in a circle answers 0 once it is longer than the table.
  int IsSubclassID(unsigned long itemClassId, unsigned long classId);

 private:
  std::list<VoClassDescItem*> items;
  std::list<VoClassDescCommand*> commands;
  std::list<VoClassDescImport*> imports;
  std::list<VoClassDescExport*> exports;
  std::unordered_map<unsigned long, Entry> index;
  // A few recent ids before the index: the walks meet the same classes.
  struct RecentId {
    unsigned long classId = 0;
    const Entry* entry = nullptr;
    bool known = false;
  };
  std::array<RecentId, 32> recentIds{};
  struct SubclassAnswer {
    const VoClassDescItem* desc = nullptr;
    unsigned long classId = 0;
    int result = 0;
  };
  std::array<SubclassAnswer, 64> answers{};

  void Forget();
};

// Inline: the group walks ask this for every item they meet.
inline int VoDescTable::IsSubclass(VoClassDescItem* desc, unsigned long classId) {
  if (classId == 1) return 1;
  if (!desc) return 0;
  if (desc->ClassID() == classId) return 1;
  const std::size_t slot =
      ((reinterpret_cast<std::uintptr_t>(desc) >> 4) ^ (classId * 0x9E3779B1u)) % answers.size();
  SubclassAnswer& answer = answers[slot];
  if (answer.desc != desc || answer.classId != classId)
    answer = {desc, classId, IsSubclassID(desc->ParentClassID(), classId)};
  return answer.result;
}
