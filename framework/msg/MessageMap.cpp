#include "framework/msg/MessageMap.h"

const MapEntry* FindEntry(const MessageMap* map, EntryKind kind, UINT code, UINT id) {
    for (; map != nullptr; map = map->base ? map->base() : nullptr) {
        for (const MapEntry& e : map->entries) {
            if (e.kind == kind && e.code == code && e.id == id) return &e;
        }
    }
    return nullptr;
}
