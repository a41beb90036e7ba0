// An item descriptor that answers only its class id and its parent's (it
// makes no items): for tests and benchmarks of the class tree.
#pragma once

#include "vocore/vocore/VoClassDescItem.h"

namespace VoTest {

class IdClassDesc : public VoClassDescItem {
 public:
  IdClassDesc(unsigned long id, unsigned long parent) : id_(id), parent_(parent) {}
  const char* ClassName() override { return "IdClass"; }
  unsigned long ClassID() override { return id_; }
  unsigned long ParentClassID() override { return parent_; }
  VoIItem* Create(VoIBranch*) override { return nullptr; }

 private:
  unsigned long id_, parent_;
};

}  // namespace VoTest
