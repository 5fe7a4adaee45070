#pragma once
// The battle kinds the skills spawn, by the names their makers register
// under (the battle's kind registry): each skill asks the battle for them, so
// a kind nobody has registered yet is skipped like a failed creation.

namespace skillkind {
inline constexpr char kWheel[] = "CFSWheel";
inline constexpr char kSwordTrail[] = "CFSSwordTrail";
// The table laser; its id is the bullet table row.
inline constexpr char kLaser[] = "bullet_laser";
inline constexpr char kTornado[] = "CFSTornado";
inline constexpr char kThunder[] = "CFSThunder";
inline constexpr char kThunderBall[] = "CFSThunderBall";
inline constexpr char kThunderFrame[] = "CFSThunderFrame";
inline constexpr char kSanDanBo[] = "CFSSanDanBo";
inline constexpr char kYuanQiDan[] = "CFSYuanQiDan";
// The phantom dragon; its id is the dragon kind (0 to 3).
inline constexpr char kHeroPhantom[] = "HeroPhantom";
// The older skills' projectiles.
inline constexpr char kBodyBomb[] = "CFSThunderExplore";
inline constexpr char kHailstone[] = "CFSHailstone";
inline constexpr char kIceShockwave[] = "CFSIceShockwave";
inline constexpr char kBlackHole[] = "CFSBlackHole";
inline constexpr char kBlackDragonTrack[] = "CFSBlackDragonTrack";
inline constexpr char kFireWall[] = "CFSFileWall";
inline constexpr char kFireBall[] = "CFSFileBall";
inline constexpr char kFireExplore[] = "CFSFileExplore";
// The qigong wall and blast; id 0 shows "corselet1.jpg".
inline constexpr char kQigong[] = "aoe_qigong";
inline constexpr char kThunderExplore[] = "aoe_ThunderExplore";
// The awake wave; its id is the dragon kind (0 to 3) that picks the picture.
inline constexpr char kAwakeWave[] = "aoe_Awake";
}  // namespace skillkind
