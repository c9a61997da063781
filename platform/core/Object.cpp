/*
 * Hands out instance ids counting from 1 and nulls the cell on destruction.
 */
#include "platform/core/Object.h"

namespace Platform {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _cell(std::make_shared<Object*>(this)), _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    *_cell = nullptr;
}

} // namespace Platform
