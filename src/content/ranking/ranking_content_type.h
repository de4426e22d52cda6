#pragma once

namespace Program::Model::Service::Content {

/// What a ranking ranks, known as `Ranking::ContentType`: one chart, or the total of a tour pack.
enum class RankingContentType { Music, Total };

}  // namespace Program::Model::Service::Content
