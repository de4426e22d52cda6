/*
 * Sends the calls for a user's composers and for the rotation list, each parsed straight into the
 * type that its callback takes.
 */
#include "net/api/music.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle Music::getStatus(int64_t userObjectId, Callback<List<Entity::Composer>> callback) {
    return Call<Command::OnResponseList<Entity::Composer>>(CLASSNAME, "getStatus", Params(userObjectId), callback);
}

Handle Music::getRotationList(Callback<Object<Entity::RotationMusicEntity>> callback) {
    return Call<Command::OnResponseObject<Entity::RotationMusicEntity>>(CLASSNAME, "getRotationList", Params(),
                                                                        callback);
}

Handle Music::rotationListReset(Callback<Object<Entity::RotationMusicEntity>> callback) {
    // Answers with the same entity as getRotationList, so one callback can serve both the first
    // load and a reset.
    return Call<Command::OnResponseObject<Entity::RotationMusicEntity>>(CLASSNAME, "rotationListReset", Params(),
                                                                        callback);
}

}  // namespace Program::Model::Service::Api::Http
