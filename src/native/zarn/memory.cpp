/*
 * Gives C callers plain heap blocks and growable byte streams with a write position. A fill writes
 * at the position and moves it on, while seeking and resizing keep it between 0 and the size, so a
 * fill starts inside the bytes or right at their end.
 */
#include "native/zarn/memory.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "native/zarn/diagnostics.h"
#include "native/zarn/zarn.h"

using namespace zarn;

void* zarn_mem_alloc(int size) {
    return size > 0 ? std::malloc(size) : nullptr;
}

// A size of 0 or less leaves the old block untouched and still the caller's.
void* zarn_mem_realloc(void* memory, int size) {
    return size > 0 ? std::realloc(memory, size) : nullptr;
}

void zarn_mem_free(void* memory) {
    std::free(memory);
}

zarn_mems* zarn_mems_open(int capacity) {
    auto* stream = new zarn_mems;
    stream->bytes.reserve(std::max(capacity, 0));
    return stream;
}

int zarn_mems_resize(zarn_mems* stream, int size) {
    if (!stream || size < 0) return Fail(ERROR_SYSTEM_INVALID_VALUE);
    stream->bytes.resize(size);
    stream->position = std::min(stream->position, stream->bytes.size());
    return OK;
}

// For streams from zarn_mems_open; the stream built into a target belongs to that target.
void zarn_mems_close(zarn_mems* stream) {
    delete stream;
}

int zarn_mems_fill(zarn_mems* stream, const void* data, int size) {
    if (!stream || !data || size < 0) return Fail(ERROR_SYSTEM_INVALID_VALUE);
    // With 10 bytes and position 8, five more end at 13 and grow the stream; at position 2 they
    // end at 7 and overwrite, so the size stays 10.
    const std::size_t end = stream->position + size;
    // Sizes and positions are handed out as int.
    if (end > std::numeric_limits<int>::max()) return Fail(ERROR_SYSTEM_OUT_OF_MEMORY);

    stream->bytes.resize(std::max(end, stream->bytes.size()));
    std::copy_n(static_cast<const char*>(data), size, stream->bytes.data() + stream->position);
    stream->position = end;
    return OK;
}

int zarn_mems_seek(zarn_mems* stream, int position) {
    if (!stream || position < 0 || position > zarn_mems_get_size(stream)) return Fail(ERROR_SYSTEM_INVALID_VALUE);
    stream->position = position;
    return OK;
}

int zarn_mems_get_position(const zarn_mems* stream) {
    return stream ? static_cast<int>(stream->position) : 0;
}

int zarn_mems_get_capacity(const zarn_mems* stream) {
    return stream ? static_cast<int>(stream->bytes.capacity()) : 0;
}

int zarn_mems_get_size(const zarn_mems* stream) {
    return stream ? static_cast<int>(stream->bytes.size()) : 0;
}

const void* zarn_mems_get_contents(const zarn_mems* stream) {
    return stream ? stream->bytes.data() : nullptr;
}
