<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>Dati binari</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Tensione di ingresso</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Tensione di ingresso anomala</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensione di uscita</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Livello di carico</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frequenza di ingresso</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Tensione della batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Capacità della batteria</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Allarme acustico</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Cicalino disattivato</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Cicalino attivato</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Spegnimento attivo</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Test in corso</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Tipo di UPS</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Stato dell&apos;UPS</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS funzionante</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Guasto UPS</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Modalità di funzionamento dell&apos;UPS</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Modalità inverter</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modalità bypass</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Riduzione di tensione attiva</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Stato della rete</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Rete presente</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Anomalia rete</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Tensione nominale</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Corrente nominale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Modello UPS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Tensione di ingresso fase R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Tensione di ingresso fase S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Tensione di ingresso fase T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Tensione di bypass fase R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Tensione di bypass fase S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Tensione di bypass fase T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Tensione di uscita fase R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Tensione di uscita fase S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Tensione di uscita fase T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Carico fase R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Carico fase S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Carico fase T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Corrente di carica</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequenza di bypass</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequenza di uscita</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>In funzione</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Stato del raddrizzatore</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Stato di carica della batteria</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Carica di mantenimento</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Carica rapida</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Stato del sistema</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>CA regolare</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Alimentazione da batteria</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Trifase/trifase</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Trifase/monofase</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Spegnimento per batteria scarica</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Errore di sequenza fasi del raddrizzatore</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Stato dell&apos;inverter</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Stato del commutatore statico</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Stato CA del bypass</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomalo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Regolare</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Stato dell&apos;interruttore di bypass</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Frequenza di bypass anomala</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Spegnimento per cortocircuito</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Spegnimento per sovratemperatura</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Spegnimento per guasto</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Spegnimento per sovraccarico</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Spegnimento per interruttore di bypass chiuso</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Spegnimento per sovratensione CC</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Arresto di emergenza</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Tensione raddrizzatore</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Frequenza raddrizzatore</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensione di bypass</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Potenza nominale</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Allarme acustico disattivato</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Allarme acustico attivato</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Modalità di spegnimento non attiva</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Modalità di spegnimento attiva</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Test terminato</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Test avviato</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>UPS on-line</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>UPS off-line</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS funzionante</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Guasto UPS</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS in modalità inverter</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS in modalità bypass</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Tensione della batteria regolare</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Rete elettrica ripristinata</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Raddrizzatore fermo</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Raddrizzatore in funzione</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Batteria in carica di mantenimento</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Batteria in carica rapida</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>CA del sistema regolare</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>Sistema alimentato da batteria</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Ingresso trifase, uscita trifase</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Ingresso trifase, uscita monofase</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Batteria regolare</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Spegnimento per batteria scarica rientrato</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Spegnimento per batteria scarica</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Errore di sequenza fasi del raddrizzatore rientrato</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Errore di sequenza fasi del raddrizzatore</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Inverter fermo</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Inverter in funzione</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Commutatore statico in modalità bypass</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Commutatore statico in modalità inverter</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>CA del bypass anomala</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>CA del bypass regolare</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Interruttore di bypass aperto</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Interruttore di bypass chiuso</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Frequenza di bypass regolare</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Frequenza di bypass anomala</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Spegnimento per cortocircuito rientrato</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Spegnimento per cortocircuito</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Spegnimento per sovratemperatura rientrato</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Spegnimento per sovratemperatura</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Spegnimento per guasto rientrato</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Spegnimento per guasto</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Spegnimento per sovraccarico rientrato</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Spegnimento per sovraccarico</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Spegnimento per interruttore di bypass chiuso rientrato</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Spegnimento per interruttore di bypass chiuso</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Sovratensione CC rientrata</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Sovratensione CC</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Arresto di emergenza rientrato</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Arresto di emergenza</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Rete presente</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Mancanza rete</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Spegnimento non attivo</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Spegnimento attivo</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Comando di test della batteria</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Comando di disattivazione del cicalino</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Comando di annullamento del test</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Comando di annullamento dello spegnimento</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Comando di spegnimento dell&apos;UPS</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Comando di standby dell&apos;UPS</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Comando pianificato di accensione dell&apos;UPS</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Comando pianificato di spegnimento dell&apos;UPS</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Comando di test pianificato</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS connesso</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS non connesso</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>Questo è un SMS di prova!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>Questa è un&apos;e-mail di prova</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Arresto del sistema operativo</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail inviata correttamente</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Invio dell&apos;e-mail non riuscito</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Conto alla rovescia pianificato avviato</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Conto alla rovescia pianificato annullato</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Accensione automatica impostata correttamente</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Impostazione dell&apos;accensione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Potenza di accensione automatica impostata correttamente</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Impostazione della potenza di accensione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Ritardo di accensione automatica impostato correttamente</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Impostazione del ritardo di accensione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Spegnimento automatico impostato correttamente</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Impostazione dello spegnimento automatico non riuscita</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Potenza di spegnimento automatico impostata correttamente</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Impostazione della potenza di spegnimento automatico non riuscita</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Ritardo di spegnimento automatico impostato correttamente</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Impostazione del ritardo di spegnimento automatico non riuscita</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Numero di batterie</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Numero di gruppi di batterie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>File di registro</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>File chiusi</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Nessuna comunicazione&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;Connessione in corso&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Errore di comunicazione&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Apertura non riuscita&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Tempo di scarica della batteria</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Conto alla rovescia per l&apos;arresto del sistema</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Tempo residuo della batteria</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Tempo di funzionamento:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Tempo di funzionamento:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta seriale chiusa</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Apertura della porta seriale non riuscita&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Nessuna SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM non registrata sulla rete</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Connessione al modem non riuscita</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Modem connesso</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Vuoi uscire da </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Dati di targa</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>L&apos;applicazione è già in esecuzione!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>g:</translation>
    </message>
</context>
<context>
    <name>RDSingleForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Nessuna comunicazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Comunicazione riuscita</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione in corso</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Giorno,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Stato della comunicazione</translation>
    </message>
</context>
<context>
    <name>RDThreeForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Tensione di ingresso</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frequenza di ingresso</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensione di uscita</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Percentuale di carico</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequenza di uscita</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensione di bypass</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequenza di bypass</translation>
    </message>
</context>
<context>
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Nessuna comunicazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione in corso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Stato della comunicazione</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stato della batteria</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modalità bypass</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modalità batteria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modalità rete</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Batteria normale</translation>
    </message>
</context>
<context>
    <name>RTThreeGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Dati di ingresso</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Dati di uscita</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Dati di bypass</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Livello di carico</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valori nominali</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Sorgente di uscita</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modalità batteria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modalità rete</translation>
    </message>
</context>
<context>
    <name>SMSDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Comunicazione SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Stato della comunicazione</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Modello del modulo</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Produttore del modulo</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Qualità del segnale</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versione del software</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Indirizzo del centro messaggi</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta seriale chiusa</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Apertura della porta seriale non riuscita</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Nessuna SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM non registrata in rete</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Comunicazione OK</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Anomalia della rete elettrica
Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Tensione della batteria bassa
Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Tensione della batteria bassa
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Spegnimento pianificato
Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Anomalia della rete elettrica
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Spegnimento pianificato
Anomalia della rete elettrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Tensione della batteria bassa
Anomalia della rete elettrica
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Anomalia della rete elettrica
Tensione della batteria bassa
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Tensione della batteria bassa
Anomalia della rete elettrica
Spegnimento pianificato</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Spegnimento pianificato
Anomalia della rete elettrica
Tensione della batteria bassa</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Finestra di allarme</translation>
    </message>
</context>
<context>
    <name>SmartHomeMsg</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Conto alla rovescia allo spegnimento:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> g </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensione ingresso</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensione ingresso anomala</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensione uscita</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequenza ingresso</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensione batteria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacità batteria</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Autonomia residua batteria</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensione ingresso R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensione ingresso S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensione ingresso T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensione bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensione bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensione bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensione uscita R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensione uscita S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensione uscita T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carico R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carico S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carico T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Autonomia residua batteria</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corrente di scarica batteria</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frequenza bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frequenza uscita</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Pagina corrente:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Pagine totali:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale: </translation>
    </message>
    <message>
        <source>pages</source>
        <translation> pagine</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valori nominali</translation>
    </message>
</context>
<context>
    <name>email</name>
    <message>
        <source>UPS Report</source>
        <translation>Rapporto UPS</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registrato:</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricezione</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invio</translation>
    </message>
</context>
</TS>
