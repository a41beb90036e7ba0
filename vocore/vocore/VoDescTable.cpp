// Filing descriptors by kind, the index by class id and the class-tree walk.
#include "vocore/vocore/VoDescTable.h"

#include "vocore/vocore/VoClassDescCommand.h"
#include "vocore/vocore/VoClassDescExport.h"
#include "vocore/vocore/VoClassDescImport.h"

VoDescTable::Kind VoDescTable::Add(VoClassDesc* desc) {
  if (!desc) return Kind::None;
  if (desc->IsItemPlugin()) {
    auto* item = static_cast<VoClassDescItem*>(desc);
    items.push_back(item);
    Entry& entry = index[item->ClassID()];
    if (!entry.first) entry.first = item;
    ++entry.count;
    // A new class can be the missing parent of a kept answer.
    Forget();
    return Kind::Item;
  }
  if (desc->IsExportPlugin()) {
    exports.push_back(static_cast<VoClassDescExport*>(desc));
    return Kind::Export;
  }
  if (desc->IsImportPlugin()) {
    imports.push_back(static_cast<VoClassDescImport*>(desc));
    return Kind::Import;
  }
  if (desc->IsCommandPlugin()) {
    commands.push_back(static_cast<VoClassDescCommand*>(desc));
    return Kind::Command;
  }
  return Kind::None;
}

void VoDescTable::Clear() {
  items.clear();
  commands.clear();
  imports.clear();
  exports.clear();
  index.clear();
  Forget();
}

bool VoDescTable::Empty() const {
  return items.empty() && commands.empty() && imports.empty() && exports.empty();
}

void VoDescTable::Forget() {
  recentIds.fill({});
  answers.fill({});
}

const VoDescTable::Entry* VoDescTable::Find(unsigned long classId) {
  RecentId& recent = recentIds[classId % recentIds.size()];
  if (!recent.known || recent.classId != classId) {
    const auto found = index.find(classId);
    recent = {classId, found == index.end() ? nullptr : &found->second, true};
  }
  return recent.entry;
}

int VoDescTable::IsSubclassID(unsigned long itemClassId, unsigned long classId) {
  if (classId == 1) return 1;
  std::size_t steps = 0;
  for (const Entry* entry = Find(itemClassId); entry && steps <= items.size();
       entry = Find(entry->first->ParentClassID()), ++steps) {
    if (entry->first->ClassID() == classId) return 1;
  }
  return 0;
}
