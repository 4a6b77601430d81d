"""Feats of the System Reference Document 5.2 and the druid's beastforms."""

# slug, English, Russian, origin_value, repeatable, abilities (one must be 13+),
# ability increases offered, points they give, English and Russian summary
FEATS = [
    ("alert", "Alert", "Бдительный", "origin", False, [], [], 0,
     "When you roll Initiative, add your Proficiency Bonus to the roll.\n\n"
     "Right after you roll Initiative, you can swap your Initiative with one willing ally in the same combat, "
     "unless either of you is Incapacitated.",
     "Бросая Инициативу, добавляйте к броску бонус мастерства.\n\n"
     "Сразу после броска Инициативы вы можете поменяться Инициативой с одним согласным союзником в этом же бою, "
     "если ни один из вас не недееспособен."),
    ("magic_initiate", "Magic Initiate", "Посвящённый в магию", "origin", True, [], [], 0,
     "Choose the cleric, druid or wizard spell list, and Intelligence, Wisdom or Charisma as the spellcasting "
     "ability for this feat. You learn two cantrips from that list and one level 1 spell, which is always prepared: "
     "you can cast it once without a spell slot and again after a Long Rest, and also with any spell slots you "
     "have.\n\n"
     "Whenever you gain a level, you can replace one of these spells with another of the same level from the list. "
     "You can take this feat again, choosing a different list each time.",
     "Выберите список заклинаний жреца, друида или волшебника и Интеллект, Мудрость или Харизму как базовую "
     "характеристику для этой черты. Вы учите из списка два заговора и одно заклинание 1 уровня, которое всегда "
     "подготовлено: его можно наложить один раз без ячейки и снова после долгого отдыха, а также с помощью любых "
     "ваших ячеек.\n\n"
     "Получая уровень, можно заменить одно из этих заклинаний другим того же уровня из списка. Черту можно брать "
     "повторно, каждый раз выбирая другой список."),
    ("savage_attacker", "Savage Attacker", "Свирепый атакующий", "origin", False, [], [], 0,
     "Once per turn, when you hit a target with a weapon, you can roll the weapon's damage dice twice and use "
     "either roll against it.",
     "Раз в ход, попав по цели оружием, вы можете бросить кости урона оружия дважды и использовать любой из "
     "результатов."),
    ("skilled", "Skilled", "Одарённый", "origin", True, [], [], 0,
     "You gain proficiency in any combination of three skills or tools. You can take this feat more than once.",
     "Вы получаете владение тремя навыками или инструментами в любом сочетании. Черту можно брать несколько раз."),
    ("ability_score_improvement", "Ability Score Improvement", "Увеличение характеристик", "general", True, [], [], 2,
     "Increase one ability score by 2, or two ability scores by 1 each. This can't raise a score above 20.",
     "Увеличьте одну характеристику на 2 или две характеристики на 1. Значение не может стать больше 20."),
    ("grappler", "Grappler", "Борец", "general", False, ["str", "dex"], ["str", "dex"], 1,
     "Increase your Strength or Dexterity by 1, to a maximum of 20.\n\n"
     "- Punch and Grab: once per turn, when you hit with an Unarmed Strike as part of the Attack action, you can "
     "both deal damage and grapple the target.\n"
     "- Attack Advantage: you have advantage on attack rolls against a creature you have Grappled.\n"
     "- Fast Wrestler: moving a creature you have Grappled costs you no extra movement if it is your size or "
     "smaller.",
     "Увеличьте Силу или Ловкость на 1, но не выше 20.\n\n"
     "- Удар и захват: раз в ход, попав безоружным ударом в рамках действия Атака, вы можете и нанести урон, и "
     "схватить цель.\n"
     "- Преимущество в атаке: у вас преимущество на броски атаки по существу, которое вы схватили.\n"
     "- Быстрый борец: перемещение схваченного вами существа вашего размера или меньше не стоит вам "
     "дополнительного передвижения."),
    ("archery", "Archery", "Стрельба", "fighting", False, [], [], 0,
     "You gain a +2 bonus to attack rolls with ranged weapons.",
     "Вы получаете бонус +2 к броскам атаки дальнобойным оружием."),
    ("defense", "Defense", "Оборона", "fighting", False, [], [], 0,
     "While you wear light, medium or heavy armor, you gain +1 to Armor Class.",
     "Пока вы носите лёгкий, средний или тяжёлый доспех, вы получаете +1 к КД."),
    ("great_weapon_fighting", "Great Weapon Fighting", "Сражение большим оружием", "fighting", False, [], [], 0,
     "When you roll damage for an attack with a melee weapon you hold in two hands, treat any 1 or 2 on a damage "
     "die as a 3. The weapon must have the Two-Handed or Versatile property.",
     "Бросая урон атаки рукопашным оружием, которое вы держите двумя руками, считайте каждую 1 или 2 на кости "
     "урона как 3. У оружия должно быть свойство «двуручное» или «универсальное»."),
    ("two_weapon_fighting", "Two-Weapon Fighting", "Сражение двумя оружиями", "fighting", False, [], [], 0,
     "When you make the extra attack granted by attacking with a Light weapon, you can add your ability modifier "
     "to that attack's damage if you aren't adding it already.",
     "Совершая дополнительную атаку, которую даёт атака лёгким оружием, вы можете добавить модификатор "
     "характеристики к её урону, если ещё не добавляете его."),
    ("boon_of_combat_prowess", "Boon of Combat Prowess", "Дар боевого мастерства", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Increase one ability score by 1, to a maximum of 30.\n\n"
     "When you miss with an attack roll, you can hit instead. After you do so, you can't again until the start of "
     "your next turn.",
     "Увеличьте одну характеристику на 1, но не выше 30.\n\n"
     "Промахнувшись броском атаки, вы можете вместо этого попасть. После этого повторить нельзя до начала вашего "
     "следующего хода."),
    ("boon_of_dimensional_travel", "Boon of Dimensional Travel", "Дар пространственных странствий", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Increase one ability score by 1, to a maximum of 30.\n\n"
     "Right after you take the Attack action or the Magic action, you can teleport up to 30 feet to an unoccupied "
     "space you can see.",
     "Увеличьте одну характеристику на 1, но не выше 30.\n\n"
     "Сразу после действия Атака или действия Магия вы можете телепортироваться на расстояние до 30 футов в "
     "видимое вами свободное пространство."),
    ("boon_of_fate", "Boon of Fate", "Дар судьбы", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Increase one ability score by 1, to a maximum of 30.\n\n"
     "When you or another creature within 60 feet of you succeeds on or fails a D20 Test, you can roll 2d4 and add "
     "the total to the d20 roll or subtract it. After you do so, you can't again until you roll Initiative or "
     "finish a Short or Long Rest.",
     "Увеличьте одну характеристику на 1, но не выше 30.\n\n"
     "Когда вы или другое существо в пределах 60 футов от вас преуспевает или проваливает испытание к20, вы "
     "можете бросить 2к4 и прибавить сумму к результату к20 или вычесть её. После этого повторить нельзя, пока вы "
     "не бросите Инициативу или не закончите короткий или долгий отдых."),
    ("boon_of_irresistible_offense", "Boon of Irresistible Offense", "Дар неотразимого натиска", "epic", False, [], ["str", "dex"], 1,
     "Increase your Strength or Dexterity by 1, to a maximum of 30.\n\n"
     "The bludgeoning, piercing and slashing damage you deal always ignores resistance. When you roll a 20 on the "
     "d20 for an attack roll, you can deal extra damage equal to the ability score this feat increased, of the "
     "attack's damage type.",
     "Увеличьте Силу или Ловкость на 1, но не выше 30.\n\n"
     "Наносимый вами дробящий, колющий и рубящий урон всегда игнорирует сопротивление. Когда на к20 броска атаки "
     "выпадает 20, вы можете нанести дополнительный урон того же вида, что у атаки, равный значению "
     "характеристики, увеличенной этой чертой."),
    ("boon_of_spell_recall", "Boon of Spell Recall", "Дар возврата заклинаний", "epic", False, [], ["int", "wis", "cha"], 1,
     "Increase your Intelligence, Wisdom or Charisma by 1, to a maximum of 30.\n\n"
     "Whenever you cast a spell with a spell slot of level 1 to 4, roll 1d4: if the number equals the slot's "
     "level, the slot isn't expended.",
     "Увеличьте Интеллект, Мудрость или Харизму на 1, но не выше 30.\n\n"
     "Каждый раз, накладывая заклинание с помощью ячейки 1–4 уровня, бросайте 1к4: если результат равен уровню "
     "ячейки, она не тратится."),
    ("boon_of_the_night_spirit", "Boon of the Night Spirit", "Дар ночного духа", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Increase one ability score by 1, to a maximum of 30.\n\n"
     "While you are in dim light or darkness, you can make yourself Invisible as a bonus action; it ends right "
     "after you take an action, a bonus action or a reaction. While in dim light or darkness, you also have "
     "resistance to all damage except psychic and radiant.",
     "Увеличьте одну характеристику на 1, но не выше 30.\n\n"
     "Находясь в тусклом свете или темноте, вы можете бонусным действием сделать себя невидимым; это кончается "
     "сразу после того, как вы совершите действие, бонусное действие или реакцию. В тусклом свете или темноте у "
     "вас также сопротивление всем видам урона, кроме урона психической энергией и излучением."),
    ("boon_of_truesight", "Boon of Truesight", "Дар истинного зрения", "epic", False, [], ["str", "dex", "con", "int", "wis", "cha"], 1,
     "Increase one ability score by 1, to a maximum of 30.\n\n"
     "You have Truesight with a range of 60 feet.",
     "Увеличьте одну характеристику на 1, но не выше 30.\n\n"
     "У вас есть истинное зрение в пределах 60 футов."),
]

# key, English, Russian, AC, speed, other speeds, features [(English, Russian, English text, Russian text)]
BEASTFORMS = [
    ("boar", "Boar", "Кабан", 11, 40, {}, [
        ("Tusk", "Клык", "Melee attack against a target within 5 feet; on a hit it takes 1d6 + 1 slashing damage.",
         "Рукопашная атака по цели в пределах 5 футов; при попадании она получает 1к6 + 1 рубящего урона."),
        ("Bloodied Fury", "Кровавая ярость",
         "While you have half your hit points or fewer (Bloodied), you have advantage on attack rolls.",
         "Пока у вас половина хитов или меньше (вы окровавлены), у вас преимущество на броски атаки.")]),
    ("wolf", "Wolf", "Волк", 12, 40, {}, [
        ("Bite", "Укус",
         "Melee attack against a target within 5 feet; on a hit it takes 1d6 + 2 piercing damage, and a Medium or "
         "smaller target is knocked Prone.",
         "Рукопашная атака по цели в пределах 5 футов; при попадании она получает 1к6 + 2 колющего урона, а цель "
         "размера Средний или меньше становится сбитой с ног."),
        ("Pack Tactics", "Тактика стаи",
         "You have advantage on an attack roll against a creature if at least one of your allies is within 5 feet "
         "of it and isn't Incapacitated.",
         "У вас преимущество на бросок атаки по существу, если хотя бы один ваш союзник находится в пределах 5 футов "
         "от него и не является недееспособным.")]),
    ("spider", "Spider", "Паук", 12, 20, {"climb": 20}, [
        ("Bite", "Укус",
         "Melee attack against a target within 5 feet; on a hit it takes 1 piercing damage plus 1d4 poison damage.",
         "Рукопашная атака по цели в пределах 5 футов; при попадании она получает 1 колющего урона и 1к4 урона "
         "ядом."),
        ("Spider Climb", "Паучье лазание",
         "You can climb difficult surfaces, including upside down along ceilings, without an ability check.",
         "Вы можете лазать по сложным поверхностям, в том числе вниз головой по потолку, без проверки "
         "характеристики.")]),
    ("panther", "Panther", "Пантера", 13, 50, {"climb": 40}, [
        ("Rend", "Разрывание", "Melee attack against a target within 5 feet; on a hit it takes 1d6 + 3 slashing damage.",
         "Рукопашная атака по цели в пределах 5 футов; при попадании она получает 1к6 + 3 рубящего урона."),
        ("Nimble Escape", "Ловкий уход", "You can take the Disengage or Hide action as a bonus action.",
         "Вы можете совершать действие Отход или Засада бонусным действием.")]),
    ("draft_horse", "Draft horse", "Тяжеловоз", 10, 40, {}, [
        ("Hooves", "Копыта",
         "Melee attack against a target within 5 feet; on a hit it takes 1d4 + 4 bludgeoning damage.",
         "Рукопашная атака по цели в пределах 5 футов; при попадании она получает 1к4 + 4 дробящего урона.")]),
]
