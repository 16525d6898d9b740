#include "engine/training/training_reader.h"

#include <string>

#include "engine/store/pattern_store.h"
#include "engine/symmetry/symmetry.h"
#include "progress/work_progress.h"

namespace engine {

bool reachesCount(InputFile& file) {
  return file.isOpen() && file.skipComment() == CommentSection::closed;
}

void storeVectors(InputFile& file, std::uint32_t n, int symmetryType) {
  std::string vector(n, '0');
  for (int first = file.getNonBlank(); first != kEndOfFile;) {
    vector[0] = first == '1' ? '1' : '0';
    if (file.readNonBlank(vector.data() + 1, n - 1) != n - 1) break;
    const int ones = appendVectorPattern(vector);
    first = file.getNonBlank();
    kv_Symmetry(symmetryType, ones, vector);
    progress::atBoundary();
  }
  closeStore();
}

}  // namespace engine
