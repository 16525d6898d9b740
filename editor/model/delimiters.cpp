#include "editor/model/delimiters.h"

namespace editor {

std::string GetDelimiters() {
  // The blank appears twice; that changes nothing but keeps the set's length.
  return "\"\\\t +-=/~!(){}[]<>'?.,;: ";
}

}  // namespace editor
