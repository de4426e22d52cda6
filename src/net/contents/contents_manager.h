#pragma once

#include <string>
#include <vector>

#include "net/contents/asset.h"
#include "platform/runtime/routine.h"

namespace Program::Model::Domain::Asset {
struct LocaleData;
}

namespace Program::Model::Service::Implement {

/// Fills the record registries from the content sheets, and opens the content services over them. Closing it closes
/// every content singleton.
class ContentsManager : public Core::ContentsSingleton<ContentsManager> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// The one error that the pipeline's sheet step lets pass.
    class SheetNotFoundException : public Engine::Error {
    public:
        explicit SheetNotFoundException(std::string name = {}, std::string lowerName = {},
                                        std::string_view message = {});

        const std::string& Name() const { return name_; }
        const std::string& LowerName() const { return lowerName_; }

    private:
        std::string name_, lowerName_;
    };

    struct Hooks {
        /// Opened one to a frame. Each may read every registry, and the services before it.
        std::vector<Engine::Action> services;
        /// The locale table of that language tag is new.
        Engine::Delegate<void(const std::string& tag)> onLocaleTable;
    };
    static Hooks& GetHooks();

    /// Loads the sheets of the SheetMap in the handle's `inData`. One that arrives but cannot be read leaves a warning
    /// and an empty registry; the registry of one that the map lacks is not touched.
    static Engine::Routine OpenSheetTask(Engine::Shared<Asset::SubTaskHandle> handle);

    /// One task for each service, to be run in order.
    static std::vector<Engine::Routine> OpenServiceTasks(const Engine::Shared<Asset::SubTaskHandle>& handle);

    /// Throws Asset::ClientUpdatedException when the application is older than `minimum`.
    static void CheckMinimumVersion(const std::string& minimum);

    /// Makes or replaces the locale table of that language tag. Where that is the language of the built-in sheet, its
    /// texts stand wherever `records` has no row of theirs.
    static void DoParseLocale(const std::string& tag,
                              const std::vector<Engine::Shared<Domain::Asset::LocaleData>>& records);

    template <class K, class T>
    static K GetAssetCode(const T& record) {
        return record.code;
    }
};

}  // namespace Program::Model::Service::Implement
