/*
 * Exports one function returning this build's settings, watcher installer and entry points as a
 * table; QV_WITHOUT_PROGRESS picks which of the two declared names it takes, so both builds can be
 * run in one program.
 */
#include "engine_module.h"

#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/training/training.h"

#ifdef QV_WITHOUT_PROGRESS
#define QV_ENGINE_MODULE qv_engine_without_progress
#else
#define QV_ENGINE_MODULE qv_engine_with_progress
#endif

// extern "C" with default visibility keeps the name unmangled and exported from a library that
// hides its other symbols.
extern "C" __attribute__((visibility("default"))) const EngineModule& QV_ENGINE_MODULE() {
  // Positional aggregate initialization: entries must follow EngineModule's field order.
  static const EngineModule engine{&engineSettings,
                                   progress::InstallWorkWatcher,
                                   kv_train,
                                   kv_ClearNetwork,
                                   kv_OpenOutputFile,
                                   kv_CloseOutputFile,
                                   kv_Recognize2N1CAll,
                                   kv_Recognize2N1CBest,
                                   kv_Recognize3N1CAll,
                                   kv_Recognize3N1CBest,
                                   kv_Recognize4N1CAll,
                                   kv_Recognize4N1CBest,
                                   kv_RecognizeUserAll,
                                   kv_RecognizeGeneralBest};
  return engine;
}
