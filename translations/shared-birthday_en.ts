<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
<context>
    <name>explorer::RoomPanel</name>
    <message numerus="yes">
        <source> (birthdays at most %n day(s) apart counting)</source>
        <translation>
            <numerusform> (birthdays at most %n day apart counting)</numerusform>
            <numerusform> (birthdays at most %n days apart counting)</numerusform>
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
        <source>, %n line(s) not read</source>
        <translation>
            <numerusform>, %n line not read</numerusform>
            <numerusform>, %n lines not read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)%1.</source>
        <translation>
            <numerusform>%n person%1.</numerusform>
            <numerusform>%n people%1.</numerusform>
        </translation>
    </message>
</context>
</TS>
