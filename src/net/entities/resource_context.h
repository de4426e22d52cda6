#pragma once

#include <cstdint>
#include <vector>

#include "net/entities/entity.h"

namespace Program::Model::Domain::Entity {

/// How an amount of experience or gold came about, source by source.
struct ResourceContext : Base::Entity {
    struct Element {
        int64_t locale = 0;  ///< Locale id of the source's name.
        int64_t value = 0;

        void JsonFields(Engine::JsonTable& table);
    };

    /// As the server sends it: pairs of a locale id and an amount.
    using Raw = std::vector<std::vector<int64_t>>;

    std::vector<Element> elems;

    ResourceContext() = default;

    /// Throws when a pair is incomplete.
    explicit ResourceContext(const Raw& raw);

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
