<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Explanation</name>
    <message numerus="yes">
        <source>two birthdays lie at most %n day(s) apart</source>
        <translation>
            <numerusform>two birthdays lie at most %n day apart</numerusform>
            <numerusform>two birthdays lie at most %n days apart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChart</name>
    <message numerus="yes">
        <source>%n room(s) were filled to their first match.</source>
        <translation>
            <numerusform>%n room was filled to its first match.</numerusform>
            <numerusform>%n rooms were filled to their first match.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::CalendarView</name>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1: %n person</numerusform>
            <numerusform>%1: %n people</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomFillPanel</name>
    <message numerus="yes">
        <source>%1, born on %2, is at most %n day(s) apart from %3, born on %4.</source>
        <translation>
            <numerusform>%1, born on %2, is at most %n day apart from %3, born on %4.</numerusform>
            <numerusform>%1, born on %2, is at most %n days apart from %3, born on %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s), no match yet.</source>
        <translation>
            <numerusform>%n person, no match yet.</numerusform>
            <numerusform>%n people, no match yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filling room %1, %Ln person(s)</source>
        <translation>
            <numerusform>Filling room %1, %Ln person</numerusform>
            <numerusform>Filling room %1, %Ln people</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomResults</name>
    <message numerus="yes">
        <source>%1 rooms: on average %2 pairs had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1 rooms: on average %2 pairs had birthdays at most %n day apart.</numerusform>
            <numerusform>%1 rooms: on average %2 pairs had birthdays at most %n days apart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, two people had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>In %2 of %1 rooms, two people had birthdays at most %n day apart.</numerusform>
            <numerusform>In %2 of %1 rooms, two people had birthdays at most %n days apart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, someone had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>In %2 of %1 rooms, someone had a birthday at most %n day from the given person&apos;s.</numerusform>
            <numerusform>In %2 of %1 rooms, someone had a birthday at most %n days from the given person&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, at least %3 people had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>In %2 of %1 rooms, at least %3 people had a birthday at most %n day from the given person&apos;s.</numerusform>
            <numerusform>In %2 of %1 rooms, at least %3 people had a birthday at most %n days from the given person&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1: two of them have birthdays at most %n day apart.</numerusform>
            <numerusform>%1: two of them have birthdays at most %n days apart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1: no two of them have birthdays at most %n day apart.</numerusform>
            <numerusform>%1: no two of them have birthdays at most %n days apart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: someone has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: someone has a birthday at most %n day from the given person&apos;s.</numerusform>
            <numerusform>%1: someone has a birthday at most %n days from the given person&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no one has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: no one has a birthday at most %n day from the given person&apos;s.</numerusform>
            <numerusform>%1: no one has a birthday at most %n days from the given person&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: at least %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: at least %2 of them have a birthday at most %n day from the given person&apos;s.</numerusform>
            <numerusform>%1: at least %2 of them have a birthday at most %n days from the given person&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fewer than %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: fewer than %2 of them have a birthday at most %n day from the given person&apos;s.</numerusform>
            <numerusform>%1: fewer than %2 of them have a birthday at most %n days from the given person&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 pairs have birthdays at most %n day(s) apart.</source>
        <extracomment>%2 is the number of pairs found in the room.</extracomment>
        <translation>
            <numerusform>%1: %2 pairs have birthdays at most %n day apart.</numerusform>
            <numerusform>%1: %2 pairs have birthdays at most %n days apart.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomRunPanel</name>
    <message numerus="yes">
        <source>Room %1 of seed %2, %Ln person(s)</source>
        <translation>
            <numerusform>Room %1 of seed %2, %Ln person</numerusform>
            <numerusform>Room %1 of seed %2, %Ln people</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomView</name>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1: %n person</numerusform>
            <numerusform>%1: %n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) share(s) the given person&apos;s birthday</source>
        <translation>
            <numerusform>%n person shares the given person&apos;s birthday</numerusform>
            <numerusform>%n people share the given person&apos;s birthday</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2: %n day(s) apart</source>
        <translation>
            <numerusform>%1 and %2: %n day apart</numerusform>
            <numerusform>%1 and %2: %n days apart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::YourRoomPanel</name>
    <message numerus="yes">
        <source>%n person(s).</source>
        <translation>
            <numerusform>%n person.</numerusform>
            <numerusform>%n people.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not read.</source>
        <translation>
            <numerusform>%n line not read.</numerusform>
            <numerusform>%n lines not read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your room, %Ln person(s)</source>
        <translation>
            <numerusform>Your room, %Ln person</numerusform>
            <numerusform>Your room, %Ln people</numerusform>
        </translation>
    </message>
</context>
</TS>
