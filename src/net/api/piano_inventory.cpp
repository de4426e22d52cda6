/*
 * Sends the calls that list, equip, upgrade and take pianos. Only the list and the upgrade bring
 * back piano data; the other two report through the handler alone.
 */
#include "net/api/piano_inventory.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle PianoInventory::getStatus(Callback<List<Entity::Piano>> callback) {
    return Call<Command::OnResponseList<Entity::Piano>>(CLASSNAME, "getStatus", Params(), callback);
}

Handle PianoInventory::equip(int64_t pianoId, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "equip", Params(pianoId), callback);
}

Handle PianoInventory::upgrade(int64_t pianoId, Callback<Object<Entity::Piano>> callback) {
    return Call<Command::OnResponseObject<Entity::Piano>>(CLASSNAME, "upgrade", Params(pianoId), callback);
}

Handle PianoInventory::takePiano(int64_t pianoId, std::optional<Type::GameModeType> gameMode,
                                 std::optional<int64_t> sessionId, Callback<> callback) {
    // Absent values still take their place in the list, so the session stays third even without a
    // mode.
    return Call<Command::OnResponse>(CLASSNAME, "takePiano", Params(pianoId, gameMode, sessionId), callback);
}

}  // namespace Program::Model::Service::Api::Http
