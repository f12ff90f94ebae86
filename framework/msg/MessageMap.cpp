/*
 * Searches each table in order before its base's, so among overlapping ranges the earlier entry
 * wins.
 */
#include "framework/msg/MessageMap.h"

const MapEntry* FindEntry(const MessageMap* map, EntryKind kind, UINT code, UINT id) {
    for (; map != nullptr; map = map->base ? map->base() : nullptr) {
        for (const MapEntry& e : map->entries) {
            if (e.Covers(kind, code, id)) return &e;
        }
    }
    return nullptr;
}
