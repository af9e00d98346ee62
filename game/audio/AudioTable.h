#pragma once
// AudioTable: the sounds of the game as a comma-separated resource, the form in
// which AudioSystem takes its clip and parameter lists outside a scene file.
//
//   id,folder,name,volume,pitch,isLoop
//   Menu_Music,Menu,menu_pad,0.8,1,1
//   UI_Common_ClickBtn,UI,click,1,1,0
//
// id: an AudioId member name (or its value); name: the clip, the resource
// Sound/<name> (content/resources/Sound/<name>.wav); folder: an AudioFolder
// member (bookkeeping); volume and pitch: numbers (1 when empty); isLoop: 1/0 or
// true/false (false when empty). Only the id and name columns are required.
// Rows may come in any order; ids without a row get no clip and default
// parameters. Format of the file itself: docs/tables.md; this table: docs/sound.md.

#include "game/audio/AudioParam.h"

#include "engine/core/Result.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
}

struct AudioTable {
    // Entry i belongs to the AudioId of value i; both lists have the same length
    // (the highest id in the table + 1).
    std::vector<std::shared_ptr<const eng::AudioClip>> audios;
    std::vector<AudioParam> audioParams;

    // Reads the table resource `path` (under resources/, without extension) and
    // loads every clip it names. Fails when the resource is missing or has no id
    // or name column. A bad row is logged with the table, its row number and id,
    // and then skipped (unknown, None or repeated id) or kept with a default (an
    // unreadable number, a clip that does not load).
    [[nodiscard]] static eng::Result<AudioTable> Load(std::string_view path);
    // The same from the table's text; `tableName` names it in log lines.
    [[nodiscard]] static eng::Result<AudioTable> Parse(std::string_view text, std::string_view tableName);
    // The same, naming `file` (under the content root) in the table's format errors.
    [[nodiscard]] static eng::Result<AudioTable> Parse(std::string_view text, std::string_view tableName,
                                                       const std::string& file);
};
