#pragma once

/// The game server's answers, kept on disk.
namespace KeloServerCache {

void ClearAllCaches();

}  // namespace KeloServerCache
