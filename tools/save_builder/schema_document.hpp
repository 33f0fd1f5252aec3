#pragma once

#include <vector>

#include "save/containers/bytes.hpp"
#include "tools/save_builder/schema_model.hpp"

namespace kovel::support {

// A .schema document under construction: a msgpack array of the enum table, the variant table (only when
// `with_variant_table` is set or a variant was added) and the struct table. Adding a struct adds the
// structs and enums its members use first; adding a definition that is already there does nothing, and
// adding another definition under a name already taken throws std::logic_error.
class schema_document {
 public:
  schema_document& add(const struct_ptr& type);
  schema_document& add(const enum_ptr& type);
  schema_document& add(variant_def variant);
  schema_document& add(const schema_document& other);  // every declaration of the other document

  bool empty() const { return structs_.empty() && enums_.empty() && variants_.empty(); }
  const std::vector<struct_ptr>& structs() const { return structs_; }

  byte_vector encode() const;

  bool with_variant_table = false;

 private:
  std::vector<enum_ptr> enums_;
  std::vector<variant_def> variants_;
  std::vector<struct_ptr> structs_;
};

}  // namespace kovel::support
