#pragma once

/// A weapon's family: it decides which element relic strengthens the weapon and which states its shots can inflict.
enum class WeaponType { Bullet, Mechanical, Electronic, Biochemistry, Energy, Empty };
