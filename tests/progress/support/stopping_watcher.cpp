/*
 * Installs itself with a zero interval, so it watches at every clock reading, and restores the
 * previous watcher.
 */
#include "stopping_watcher.h"

StoppingWatcher::StoppingWatcher(int stopAt)
    : stopAt_(stopAt), previous_(progress::InstallWorkWatcher(this, std::chrono::milliseconds(0))) {}

StoppingWatcher::~StoppingWatcher() { progress::InstallWorkWatcher(previous_); }
