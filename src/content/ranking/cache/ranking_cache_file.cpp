#include "content/ranking/cache/ranking_cache_file.h"

#include "foundation/io/csv.h"
#include "foundation/io/whole_file.h"
#include "platform/runtime/error.h"

namespace Program::Model::Service::Content {

using CsvText::CsvRow;
using Engine::Routine;
using Engine::Shared;

namespace {

constexpr int LINES_PER_FRAME = 60;

CsvRow NextRow(CsvText::CsvFileReader& reader) {
    CsvRow row;
    if (!reader.ReadRow(row)) throw Engine::Error("RANKING_CACHE:FILE_ENDS_EARLY");
    return row;
}

}  // namespace

Routine RankingCacheFile::Write(std::string path, Shared<const RankingCacheBaseModel> model) {
    Ext::IO::WholeFile::CreateParentFolder(path);
    CsvText::CsvFileWriter writer(path);

    CsvRow row = model->WriteHeader();
    writer.WriteRow(row);
    co_yield {};

    for (int index = model->startIndex; index < model->EndIndex(); ++index) {
        row = model->WriteEntity(index);
        writer.WriteRow(row);
        if (index % LINES_PER_FRAME == 0) co_yield {};
    }
    writer.Close();
    co_yield {};
}

Routine RankingCacheFile::Read(std::string path, Shared<RankingCacheBaseModel> model) {
    {
        CsvText::CsvFileReader reader(path);
        model->ReadHeader(NextRow(reader));

        // Every row that the header counts must be there, so a file cut short is never served; a page that held fewer
        // rows than the file keeps is whole with those.
        for (int index = model->startIndex; index < model->EndIndex(); ++index) {
            model->ReadEntity(NextRow(reader));
            if (index % LINES_PER_FRAME == 0) co_yield {};
        }
    }
    co_yield {};
}

Routine RankingCacheFile::Remove(std::string path) {
    Ext::IO::WholeFile::Delete(path);
    co_yield {};
}

}  // namespace Program::Model::Service::Content
