// The host's model access library. An operation that returns an int returns a status, 0 for
// success, unless it is a count or an id; a failed call yields no handle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/utilities.h"

class pksIModel;
class pksIModelClient;

// Whoever obtains a handle releases it, once.
class zorIObject {
 public:
  virtual void ReleaseHandle() = 0;

 protected:
  virtual ~zorIObject() = default;
};

// Any object of a host model.
class pksIObject : public zorIObject {
 public:
  virtual std::string GetType() = 0;
  virtual std::string GetVarname() = 0;
  virtual std::string GetLabel() = 0;
  // Qualified by the objects that hold this one; the local forms leave the model out.
  virtual std::string GetFullVarname(bool local) = 0;
  virtual std::string GetFullLocalVarname() = 0;
  virtual std::string GetFullLocalLabel() = 0;

  virtual bool GetState() = 0;  // true when active
  virtual bool IsDataMember() = 0;
  virtual bool IsPair() = 0;
  virtual bool IsSystem() = 0;
  virtual bool IsGraphic() = 0;
  virtual bool IsImplicit() = 0;
  // Two handles of one object need not be the same pointer.
  virtual bool IsEqual(pksIObject* other) = 0;

  virtual int GetObjectHandle(pksIObject*& copy) = 0;
  virtual int GetParentHandle(pksIObject*& parent) = 0;
  virtual int GetSystemHandle(pksIObject*& system) = 0;
  virtual int GetModelHandle(pksIModel*& model) = 0;
  virtual int GetObjectHandleFromSymbol(pksIObject*& object, std::string_view symbol) = 0;
  // The path may be dotted. With followReference false, a reference at its end is handed out
  // itself.
  virtual int GetChildHandle(pksIObject*& child, std::string_view path, bool followReference) = 0;

  // An iteration that has begun serves the two operations after these, until it is ended. A type
  // filter is type names joined by '|'.
  virtual int BeginChildFastGet(bool flag1, bool dataMembers, bool flag3,
                                std::string_view typeFilter) = 0;
  virtual int BeginFlatListFastGet(std::string_view typeFilter, bool recursive) = 0;
  virtual int GetNumberOfChildren() = 0;
  virtual int GetChildHandleByIdx(pksIObject*& child, int position) = 0;  // counted from 1
  virtual void EndChildFastGet() = 0;
};

// A value member: every object for which IsDataMember is true.
class pksIDataMember : public pksIObject {
 public:
  // numberFormat is a printf conversion; empty for the host's own text of the value.
  virtual std::string GetEvaluatedValue(std::string_view numberFormat, bool flag) = 0;
  virtual std::string GetRawExpression() = 0;
  virtual int SetRawExpression(std::string_view expression) = 0;
  virtual int Evaluate() = 0;
  virtual std::string GetErrorCode() = 0;  // "No Error" when the last evaluation succeeded
  virtual bool IsOverridden() = 0;
  virtual bool IsResolved() = 0;
  virtual int GetRefObjectHandle(pksIObject*& object) = 0;
};

// The nodes of a flexible body. Changes take effect when they are committed.
class pksIFlexbody : public pksIObject {
 public:
  using Coordinates = std::array<float, 3>;

  virtual int ClearNodes() = 0;
  virtual int AddNode(std::uint32_t id, float x, float y, float z) = 0;
  virtual int AddVectorOfNodes(const std::vector<std::uint32_t>& ids,
                               const std::vector<float>& coordinates) = 0;
  virtual int AddInterfaceNode(std::uint32_t id) = 0;
  virtual int AddVectorOfInterfaceNodes(const std::vector<std::uint32_t>& ids) = 0;
  virtual int CommitNodeChanges() = 0;

  virtual int GetNodeCoordById(Coordinates& coordinates, std::uint32_t id, bool flag) = 0;
  virtual int GetNumInterfaceNodes() = 0;
  virtual int GetInterfaceNodeIdByIndex(int position) = 0;  // counted from 0
  virtual int GetInterfaceNodeCoordByIndex(Coordinates& coordinates, int position, bool flag) = 0;
};

// The faces of a mesh graphic.
class pksIGMesh : public pksIObject {
 public:
  virtual int GetNodeCoordinatesArray(std::vector<float>& coordinates, bool flag) = 0;
  virtual int GetTriaNodeIdxArray(std::vector<std::uint32_t>& indexes) = 0;
  virtual int GetQuadNodeIdxArray(std::vector<std::uint32_t>& indexes) = 0;
};

// The root object of a model.
class pksIModel : public pksIObject {
 public:
  virtual int Evaluate() = 0;
  virtual int GetModelClientHandle(pksIModelClient*& client) = 0;
};

// The part of the application that has the model open.
class pksIModelClient : public zorIObject {
 public:
  virtual int LoadWriterTemplates(std::string_view path) = 0;
  virtual int GetWriterTemplateEntityTypeList(qzStlVector<qzString>& types) = 0;
  virtual int PostMessageToLog(std::string_view text, int level) = 0;
};
