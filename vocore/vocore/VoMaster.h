// VoMaster: the one engine master of a process. The host derives from it,
// calls Initialize with its renderer (null for a headless host) and is called
// back through the virtual operations. The master owns the descriptor table,
// creates and releases items, keeps the 16-bit update counter and animates
// characters frame by frame.
//
// Hosts and plug-ins built apart rely on the order of the virtual slots and
// of the data members below. Item classes reach the master through
// VoItemServices, a private base that is empty and has no virtual functions.
#pragma once

#include <list>

#include "ferrox/string/Pstring.h"
#include "platform/win32/WinTypes.h"
#include "vocore/item/VoItemFwd.h"
#include "vocore/item/VoItemServices.h"
#include "vocore/item/VoRefer.h"
#include "vocore/vocore/VoDescTable.h"

namespace Frx {
class Pmatrix;
}

class VoFace;
class VoRenderer;
class VoVertex;

class VoMaster : private VoItemServices {
 public:
  using ItemList = std::list<VoRefer<VoIItem>>;

  VoMaster();
  virtual ~VoMaster();
  VoMaster(const VoMaster&) = delete;
  VoMaster& operator=(const VoMaster&) = delete;

  // Host hooks, in slot order. Importers read whole files through the first
  // three, so a host can serve files from elsewhere; buffers are freed with
  // FreeFileData.
  virtual void* AllocFileRead(const char* path, unsigned long* size);
  virtual void* AllocFileReadText(const char* path, unsigned long* size);
  virtual void FreeFileData(void* data);
  virtual void CreateItemExtend(VoIItem* item);
  virtual void ReleaseItemExtend(VoIItem* item);

  // The most recently constructed master that still lives; null when none.
  static VoMaster* This();
  // Folder of the engine library, Shift-JIS, ending with a separator.
  static Frx::Pstring strPath;

  // Lifecycle. Uninitialize may run more than once (the destructor runs it
  // again); items of plug-in classes must be released before it.
  int Initialize(VoRenderer* renderer);
  void Uninitialize();
  VoICoordinate* GetWorldCoordinate();
  VoICoordinate* GetNullCoordinate();
  VoRenderer* GetRender() { return renderer; }

  // Items.
  VoIItem* CreateItem(unsigned long classId, VoIBranch* parent, VoIItem* source = nullptr);
  VoIItem* CreateItem(const char* className, VoIBranch* parent, VoIItem* source = nullptr);
  void CreateState(VoIItem* item);
  void ReleaseItem(VoIItem* item);
  VoVertex* CreateVertex();
  VoFace* CreateFace();
  // Constructs a T under `parent`, gives it its host and render state and
  // copies `source` into it when given. The tree holds the new item.
  using VoItemServices::NewItem;

  // Update counter and frames. The counter is 0 only right after Initialize.
  void CountUpdate();
  unsigned short GetUpdateCounter() const { return updateCounter; }
  void Animation(VoICharacter* character, const Frx::Pmatrix& placement, float time);
  void Discation(VoICharacter* character);

  // Members and controls.
  VoIControl* CreateControl(VoIItem* item, const char* member, VoIMotion* motion);
  unsigned long GetMemberOffset(VoIItem* item, const char* name);
  const char* GetMemberName(VoIItem* item, unsigned long offset);

  // Class tree.
  int IsSubclass(VoIItem* item, unsigned long classId);
  int IsSubclassID(unsigned long itemClassId, unsigned long classId);

  // Lists of counted references.
  void ListWeedOut(ItemList& out, ItemList& in, unsigned long classId);
  VoIItem* ListSearchItem(ItemList& list, const char* name);

  // Plug-in registry. `name` is appended to strPath.
  int LoadPlugin(const char* name);
  int RegistPlugin(HINSTANCE module);
  // Files one descriptor by kind (item, export, import, command); 0 when it is
  // none of them. Hosts and tests may register descriptors of their own.
  int RegistClassDesc(VoClassDesc* desc);

  // By id: the first descriptor registered with it. Two plug-ins may share
  // an id, so what names or classes an item asks by the item.
  VoClassDescItem* GetClassDescItem(unsigned long classId);
  VoClassDescItem* GetClassDescItem(const char* name);
  // The descriptor of the item's class: among descriptors sharing its id,
  // the first whose parent class the item is (by its cast slots).
  VoClassDescItem* GetClassDescItem(VoIItem* item);
  unsigned long GetClassID(const char* name);
  unsigned long GetClassID(VoClassDescItem* desc);
  const char* GetClassNameA(unsigned long classId);
  // The class name of the item's own descriptor (saving names items by it).
  const char* GetClassNameA(VoIItem* item);

  int HasCommand(const char* name, unsigned long classId);
  int ExecCommand(const char* name, VoIItem* destination, VoIItem* source, unsigned long flags);

  VoIItem* Import(const char* path, VoIBranch* parent, unsigned long flags);
  // Import into a parentless scratch branch whose items the caller moves
  // under `target` once it succeeded: Vo::RoomBelow counts every item under
  // the scratch branch on from target.
  VoIItem* ImportFor(const char* path, VoIBranch* scratch, VoIBranch* target, unsigned long flags);
  // The target of the innermost ImportFor under way whose scratch branch is
  // `root`; null for any other item.
  VoIBranch* StagedTarget(const VoIItem* root) const;
  int Export(const char* path, VoIBranch* branch, unsigned long flags);
  int Export(const char* path, ItemList& items, unsigned long flags);
  int Export(VoIFile* file, unsigned long flags);
  VoICharacter* ImportSceneFolder(const char* folder, VoICharacter* parent);
  int ExportSceneFolder(const char* folder, VoICharacter* character);

  // Writes one item as a block named after its class (defined with the text
  // persistence classes).
  static void ExecSave(VoIItem* item, VoSave& save);

  const std::list<VoClassDescItem*>& GetItemDescList() const { return descs.Items(); }
  const std::list<VoClassDescCommand*>& GetCommandDescList() const { return descs.Commands(); }
  const std::list<VoClassDescImport*>& GetImportDescList() const { return descs.Imports(); }
  const std::list<VoClassDescExport*>& GetExportDescList() const { return descs.Exports(); }
  const std::list<HINSTANCE>& GetModuleList() const { return modules; }

  // Scene folders nested deeper than this are not imported.
  static constexpr int MaxSceneFolderDepth = 32;

 protected:
  VoRenderer* renderer;
  // The item, command, import and export lists, then their index.
  VoDescTable descs;
  std::list<HINSTANCE> modules;
  unsigned short updateCounter;
  VoRefer<VoICoordinate> world;
  VoRefer<VoICoordinate> null;

 private:
  friend class VoItemServices;
  struct SceneWalk;
  struct Staged;
  const Staged* staged = nullptr;  // the ImportFor calls under way, innermost first
  VoICharacter* ImportSceneFolderAt(const char* folder, VoICharacter* parent, SceneWalk& walk);
  int ExportSceneFolderAt(const char* folder, VoICharacter* character, int depth);
};
