<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>Het te coderen woord, met de letters A tot en met Z en a tot en met z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Codeert het woord in de drie resultaatvelden</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Lettersom</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>De lettersom van het woord, A=1 tot en met Z=26, of Erreur als het iets anders dan letters bevat</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Gecodeerd woord</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>Het woord dertien letters opgeschoven (ROT13), in hoofdletters</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Gecodeerde lettersom</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>De lettersom van het gecodeerde woord</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Een lengte of een lettersom is boven 32767 uitgekomen, dus de resultaten houden daar op; het programma gaat door.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>De resultaten zijn leeggemaakt</translation>
    </message>
</context>
</TS>
