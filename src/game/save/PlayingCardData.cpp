#include "game/save/PlayingCardData.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

namespace game
{

void PlayingCardRecord::Save(foundation::BinaryWriter& writer, const PlayingCardData& card)
{
    writer.WriteByte(VERSION);
    writer.Write(card.faceUp);
    card.card.Save(writer);
}

PlayingCardData PlayingCardRecord::Load(foundation::BinaryReader& reader)
{
    PlayingCardData data;
    reader.ReadByte(); // the version: every version so far has the same fields
    data.faceUp = reader.ReadBoolean();
    data.card.Load(reader);
    return data;
}

} // namespace game
