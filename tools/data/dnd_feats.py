"""Feats of the System Reference Document 5.2 and the druid's beastforms."""

# slug, English, Russian, origin_value, repeatable, abilities (one must be 13+),
# ability increases offered, points they give, English and Russian summary
FEATS = [
    ("alert", "Alert", "Бдительный", "origin", False, [], [], 0,
     "Add your Proficiency Bonus to Initiative and swap Initiative with a willing ally.",
     "Добавляйте бонус мастерства к Инициативе и меняйтесь Инициативой с союзником."),
    ("magic_initiate", "Magic Initiate", "Посвящённый в магию", "origin", True, [], [], 0,
     "Learn two cantrips and one level 1 spell from the cleric, druid or wizard list.",
     "Изучите два заговора и одно заклинание 1 уровня из списка жреца, друида или волшебника."),
    ("savage_attacker", "Savage Attacker", "Свирепый атакующий", "origin", False, [], [], 0,
     "Once per turn roll a weapon's damage dice twice and use either roll.",
     "Раз в ход бросайте кости урона оружия дважды и выбирайте результат."),
    ("skilled", "Skilled", "Одарённый", "origin", True, [], [], 0,
     "Gain proficiency in any combination of three skills or tools.",
     "Получите владение тремя навыками или инструментами в любом сочетании."),
    ("ability_score_improvement", "Ability Score Improvement", "Увеличение характеристик", "general", True, [], [], 2,
     "Increase one ability score by 2, or two ability scores by 1 (to at most 20).",
     "Увеличьте одну характеристику на 2 или две на 1 (не выше 20)."),
    ("grappler", "Grappler", "Борец", "general", False, ["str", "dex"], ["str", "dex"], 1,
     "Punch and grab in one motion; advantage against creatures you grapple.",
     "Удар и захват одним движением; преимущество против схваченных вами существ."),
    ("archery", "Archery", "Стрельба", "fighting", False, [], [], 0,
     "+2 to attack rolls with ranged weapons.", "+2 к броскам атаки дальнобойным оружием."),
    ("defense", "Defense", "Оборона", "fighting", False, [], [], 0,
     "+1 to Armor Class while wearing armor.", "+1 к КД, пока вы носите доспех."),
    ("great_weapon_fighting", "Great Weapon Fighting", "Сражение большим оружием", "fighting", False, [], [], 0,
     "Treat 1 or 2 on damage dice of two-handed weapons as 3.",
     "Считайте 1 и 2 на костях урона двуручного оружия как 3."),
    ("two_weapon_fighting", "Two-Weapon Fighting", "Сражение двумя оружиями", "fighting", False, [], [], 0,
     "Add your ability modifier to the damage of the extra attack.",
     "Добавляйте модификатор характеристики к урону дополнительной атаки."),
    ("boon_of_combat_prowess", "Boon of Combat Prowess", "Дар боевого мастерства", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Once per turn turn a miss into a hit.", "Раз в ход превращайте промах в попадание."),
    ("boon_of_dimensional_travel", "Boon of Dimensional Travel", "Дар пространственных странствий", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Teleport up to 30 feet after an attack or a Magic action.", "Телепортируйтесь на 30 футов после атаки или действия Магия."),
    ("boon_of_fate", "Boon of Fate", "Дар судьбы", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Add or subtract 2d4 from a D20 test you can see.", "Добавьте или вычтите 2к4 из видимого испытания к20."),
    ("boon_of_irresistible_offense", "Boon of Irresistible Offense", "Дар неотразимого натиска", "epic", False, [], ["str", "dex"], 1,
     "Your damage ignores resistance; a 20 deals extra damage.", "Ваш урон игнорирует сопротивление; 20 наносит дополнительный урон."),
    ("boon_of_spell_recall", "Boon of Spell Recall", "Дар возврата заклинаний", "epic", False, [], ["int", "wis", "cha"], 1,
     "Cast a level 1-4 spell once per long rest without a slot.", "Раз за долгий отдых накладывайте заклинание 1-4 уровня без ячейки."),
    ("boon_of_the_night_spirit", "Boon of the Night Spirit", "Дар ночного духа", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Become invisible in dim light or darkness; resist most damage there.", "Становитесь невидимы в полумраке и тьме и сопротивляетесь урону."),
    ("boon_of_truesight", "Boon of Truesight", "Дар истинного зрения", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Gain Truesight out to 60 feet.", "Получите истинное зрение на 60 футов."),
]

# key, English, Russian, AC, speed, other speeds, features [(English, Russian, English text, Russian text)]
BEASTFORMS = [
    ("boar", "Boar", "Кабан", 11, 40, {}, [
        ("Tusk", "Клык", "Melee attack, 1d6 + 1 slashing damage.", "Рукопашная атака, 1к6 + 1 рубящего урона."),
        ("Bloodied Fury", "Кровавая ярость", "Advantage on attacks while bloodied.", "Преимущество на атаки, пока ранен наполовину.")]),
    ("wolf", "Wolf", "Волк", 12, 40, {}, [
        ("Bite", "Укус", "Melee attack, 1d6 + 2 piercing damage; a Medium or smaller target may be knocked prone.",
         "Рукопашная атака, 1к6 + 2 колющего урона; цель среднего размера или меньше может упасть."),
        ("Pack Tactics", "Тактика стаи", "Advantage on attacks when an ally is next to the target.",
         "Преимущество на атаки, если рядом с целью союзник.")]),
    ("spider", "Spider", "Паук", 12, 20, {"climb": 20}, [
        ("Bite", "Укус", "Melee attack, 1 piercing plus 1d4 poison damage.", "Рукопашная атака, 1 колющего и 1к4 урона ядом."),
        ("Spider Climb", "Паучье лазание", "Climbs walls and ceilings.", "Лазает по стенам и потолкам.")]),
    ("panther", "Panther", "Пантера", 13, 50, {"climb": 40}, [
        ("Rend", "Разрывание", "Melee attack, 1d6 + 3 slashing damage.", "Рукопашная атака, 1к6 + 3 рубящего урона."),
        ("Nimble Escape", "Ловкий уход", "Disengage or Hide as a bonus action.", "Отход или Засада бонусным действием.")]),
    ("draft_horse", "Draft horse", "Тяжеловоз", 10, 40, {}, [
        ("Hooves", "Копыта", "Melee attack, 1d4 + 4 bludgeoning damage.", "Рукопашная атака, 1к4 + 4 дробящего урона.")]),
]
